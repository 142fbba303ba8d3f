/*
 * Runs a play as one small state machine per feedback: Waiting, Running, Done. Play sets up the
 * runs and processes them at time 0, Advance adds time and processes them again, and Finish or
 * Stop ends the play and releases its waiters. Feedbacks and event handlers may call back into the
 * player, so starting or ending a play raises the play counter, which Drive compares after each
 * call into a feedback before it touches the runs again.
 */
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"

#include "engine/Animation/Feedbacks/FeedbackCanvas.h"
#include "engine/Animation/Feedbacks/FeedbackSystem.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Log.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Time/Time.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Engine {

namespace {

// A throwing handler is logged here, so the caller still reaches its next step, such as resolving
// the waiters in Finish and Stop.
template <typename... Args> void Raise(const Event<Args...>& event) {
    try {
        event.Invoke();
    } catch (...) {
        Log::Error(DescribeException(std::current_exception()));
    }
}

} // namespace

void FeedbackPlayer::Awake() {
    Runtime::Instance().System<FeedbackSystem>().Register(*this);
}

void FeedbackPlayer::Start() {
    if (playOnStart) {
        Play();
    }
}

void FeedbackPlayer::OnDisable() {
    // Destruction drops the play without a word; only a deactivation or disable stops it.
    if (IsDestroyRequested() || gameObject().IsDestroyRequested()) {
        OnDestroy();
        return;
    }
    Stop();
}

// Raises no event and calls no feedback's Stop; waiters are cancelled instead. OnDisable calls
// this too, and a repeated call finds no runs or waiters left.
void FeedbackPlayer::OnDestroy() {
    _playing = false;
    ++_play;
    _runs.clear();
    Resolve(TakeWaiters(), true);
}

void FeedbackPlayer::AddFeedback(std::unique_ptr<Feedback> feedback) {
    if (!feedback) {
        return;
    }
    _feedbacks.push_back(std::move(feedback));
    // Minus infinity stands for never started: the time since then is infinite, so no cooldown can
    // hold back the first play.
    _lastStarts.resize(_feedbacks.size(), -std::numeric_limits<double>::infinity());
}

void FeedbackPlayer::CopyFrom(const FeedbackPlayer& source, const CloneContext* context) {
    timeMode = source.timeMode;
    canPlayWhilePlaying = source.canPlayWhilePlaying;
    playOnStart = source.playOnStart;
    _feedbacks.clear();
    _lastStarts.clear();
    _runs.clear();
    for (const auto& feedback : source._feedbacks) {
        std::unique_ptr<Feedback> copy = feedback->Clone();
        if (context) {
            copy->RemapReferences(*context);
        }
        AddFeedback(std::move(copy));
    }
}

bool FeedbackPlayer::UsesUnscaledTime() const {
    switch (timeMode) {
    case FeedbackTimeMode::Scaled: return false;
    case FeedbackTimeMode::Unscaled: return true;
    case FeedbackTimeMode::Auto: break;
    }
    return FeedbackCanvas::IsUnderCanvas(transform());
}

double FeedbackPlayer::ClockNow() const {
    return _unscaled ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
}

float FeedbackPlayer::TotalDuration() const {
    float longest = 0.0f;
    for (const auto& feedback : _feedbacks) {
        if (feedback->active) {
            longest = std::max(longest, feedback->TotalDuration());
        }
    }
    return longest;
}

void FeedbackPlayer::Play() {
    Play(transform().position(), 1.0f);
}

void FeedbackPlayer::Play(Vector3 position, float intensity) {
    if (!isActiveAndEnabled()) {
        Log::Warning("FeedbackPlayer on '" + gameObject().name() + "' is not active; Play is ignored.");
        return;
    }
    if (_playing) {
        if (!canPlayWhilePlaying) {
            return;
        }
        // The old play's waiters stay in the list, so their tasks complete with the play that
        // replaces it.
        StopRuns();
    }
    _context = FeedbackContext{this, position, intensity};
    _playing = true;
    _time = 0.0f;
    _playFrame = Time::frameCount();
    _unscaled = UsesUnscaledTime();
    const std::uint64_t play = ++_play;
    const double now = ClockNow();
    // A default Run is Done, so inactive and cooling feedbacks need no further checks. Even if all
    // are skipped the player counts as playing, and it completes on its next Advance.
    _runs.assign(_feedbacks.size(), Run{});
    _lastStarts.resize(_feedbacks.size(), -std::numeric_limits<double>::infinity());
    for (std::size_t i = 0; i < _feedbacks.size(); ++i) {
        const Feedback& feedback = *_feedbacks[i];
        // With a cooldown of 2 and a last start at 10, a play at 11.5 skips the feedback and one
        // at 12 starts it.
        const bool cooling =
            feedback.timing.cooldown > 0.0f && now - _lastStarts[i] + kElapsedTolerance < feedback.timing.cooldown;
        if (feedback.active && !cooling) {
            _runs[i].phase = Phase::Waiting;
        }
    }
    Raise(Events.OnPlay);
    // An OnPlay handler may have stopped this play or begun another, which has then already
    // processed its own runs.
    if (_play == play && _playing) {
        Process(); // feedbacks without a delay begin now
    }
}

void FeedbackPlayer::Advance(float seconds) {
    if (!_playing) {
        return;
    }
    _time += seconds;
    if (!Process()) {
        return;
    }
    const bool done = std::all_of(_runs.begin(), _runs.end(), [](const Run& run) { return run.phase == Phase::Done; });
    if (done) {
        Finish();
    }
}

bool FeedbackPlayer::Process() {
    for (std::size_t i = 0; i < _runs.size(); ++i) {
        if (!Drive(i)) {
            return false;
        }
    }
    return true;
}

// Drives one feedback to the play's current time; false when the play was stopped or replaced
// from inside the feedback.
bool FeedbackPlayer::Drive(std::size_t index) {
    const std::uint64_t play = _play;
    const auto current = [&] { return _play == play && _playing; };
    Feedback& feedback = *_feedbacks[index];
    try {
        // One long step can pass through several cycles. With duration 1, no delays and enough
        // repeats, a step from 0.9 to 3.2 ends cycle 0, begins and ends cycles 1 and 2, and leaves
        // cycle 3 at progress 0.2.
        while (_runs[index].phase != Phase::Done) {
            const FeedbackTiming& timing = feedback.timing;
            const int cycle = _runs[index].cycle;
            // Measured from the play's start, not from the last cycle's end, so frame steps add no
            // drift: delay 0.5, duration 1 and gap 0.25 start cycle 2 at 0.5 + 2 * 1.25 = 3.
            const double start =
                timing.initialDelay + cycle * static_cast<double>(timing.duration + timing.delayBetweenRepeats);
            if (_runs[index].phase == Phase::Waiting) {
                if (_time + kElapsedTolerance < start) {
                    return true;
                }
                // The cooldown counts from the first cycle, so a play stopped during the initial
                // delay leaves it untouched.
                if (cycle == 0) {
                    _lastStarts[index] = ClockNow();
                }
                _runs[index].phase = Phase::Running;
                feedback.Begin(_context);
                if (!current()) {
                    return false;
                }
            }
            const double local = _time - start;
            if (timing.duration > 0.0f && local + kElapsedTolerance < timing.duration) {
                feedback.Progress(static_cast<float>(local / timing.duration));
                return current();
            }
            feedback.End();
            if (!current()) {
                return false;
            }
            ++_runs[index].cycle;
            // With numberOfRepeats 2, cycles 0, 1 and 2 run; the counter is then 3, and 3 > 2 ends
            // the run. A negative value never does.
            const bool last = timing.numberOfRepeats >= 0 && _runs[index].cycle > timing.numberOfRepeats;
            _runs[index].phase = last ? Phase::Done : Phase::Waiting;
        }
    } catch (...) {
        Log::Error(DescribeException(std::current_exception()));
        if (!current()) {
            return false;
        }
        _runs[index].phase = Phase::Done; // a failing feedback drops out of this play
    }
    return current();
}

void FeedbackPlayer::Finish() {
    // Cleared before OnComplete so that a handler can start the next play even when
    // canPlayWhilePlaying is false.
    _playing = false;
    ++_play;
    // Taken first: a handler may start the next play, whose waiters must wait for it.
    auto waiters = TakeWaiters();
    Raise(Events.OnComplete);
    Resolve(waiters, false);
}

void FeedbackPlayer::Stop() {
    if (!_playing) {
        return;
    }
    // Ending the play before calling the feedbacks makes a Stop from one of their hooks return at
    // once, and tells a Drive further up the call stack to leave.
    _playing = false;
    ++_play;
    StopRuns();
    auto waiters = TakeWaiters();
    Raise(Events.OnStop);
    Resolve(waiters, false);
}

void FeedbackPlayer::StopRuns() {
    for (std::size_t i = 0; i < _runs.size() && i < _feedbacks.size(); ++i) {
        if (_runs[i].phase == Phase::Running) {
            try {
                _feedbacks[i]->Stop();
            } catch (...) {
                Log::Error(DescribeException(std::current_exception()));
            }
        }
        _runs[i].phase = Phase::Done;
    }
}

FeedbackPlayer::Waiters FeedbackPlayer::TakeWaiters() {
    auto waiters = std::move(_waiters);
    _waiters.clear();
    return waiters;
}

void FeedbackPlayer::Resolve(const Waiters& waiters, bool cancelled) {
    for (const auto& waiter : waiters) {
        if (cancelled) {
            waiter->TrySetCanceled();
        } else {
            waiter->TrySetResult();
        }
    }
}

Task<void> FeedbackPlayer::PlayAsync() {
    return PlayAsync(transform().position(), 1.0f);
}

Task<void> FeedbackPlayer::PlayAsync(Vector3 position, float intensity) {
    Play(position, intensity);
    // Also true when a handler or feedback stopped the play before Play returned. That Stop has
    // already resolved its waiters, so one added now would hang until some later play ended.
    if (!_playing) {
        return Task<void>::CompletedTask();
    }
    auto waiter = std::make_shared<TaskCompletionSource<void>>();
    _waiters.push_back(waiter);
    return waiter->GetTask();
}

// Waits on IsPlaying rather than on one particular play: unlike with PlayAsync, a new play started
// by an OnComplete handler keeps the routine waiting.
Routine FeedbackPlayer::PlayRoutine(Vector3 position, float intensity) {
    Play(position, intensity);
    // Only the handle is used after the wait: the player may be gone by then.
    const Ref<FeedbackPlayer> self(this);
    // Named, not a temporary of the co_await expression (see Routine.h).
    WaitWhile playing{[self] {
        const FeedbackPlayer* player = self.TryGet();
        return player && player->IsPlaying();
    }};
    co_await std::move(playing);
}

} // namespace Engine
