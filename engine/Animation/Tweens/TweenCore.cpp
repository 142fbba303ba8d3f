/*
 * Turns elapsed time into a loop index and a time within that loop, and carries a tween from its
 * start to its death. Goto does the placing: it starts the tween when the delay is reached,
 * applies the value, then calls back. Kill and KillQuietly both end in Terminate, which acts once
 * and settles the awaiting task. Callbacks may kill the tween, so _killed is read again before
 * onUpdate and onComplete.
 */
#include "engine/Animation/Tweens/TweenCore.h"

#include "engine/Platform/Log.h"
#include "engine/Time/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

int LoopIndex(double position, double duration) {
    const double index = std::floor(position / duration);
    // Clamped before the cast, since converting a double beyond the int range is undefined.
    return index >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                         : static_cast<int>(index);
}

} // namespace

double TweenCore::Span() const {
    if (loops < 0 && Duration() > 0.0f) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(delay) + static_cast<double>(Duration()) * std::max(loops, 1);
}

bool TweenCore::HasLostTarget() const {
    // IsSet separates a reference that was never bound, which is no loss, from one whose object is
    // gone.
    return (target.IsSet() && !target) || (link.IsSet() && !link);
}

void TweenCore::Begin(bool withCallbacks) {
    _started = true;
    Startup();
    if (withCallbacks) {
        Invoke(onStart);
    }
}

void TweenCore::Goto(double elapsed, bool withCallbacks) {
    if (_killed) {
        return;
    }
    _elapsed = std::max(0.0, elapsed);
    if (_elapsed + kElapsedTolerance < delay) {
        if (_started) { // a sequence moved it back before its start
            Apply(0, 0.0f, false);
            // Cleared so that reaching the end again counts as a new completion.
            _complete = false;
        }
        return;
    }
    if (!_started) {
        Begin(withCallbacks);
    }
    const double duration = Duration();
    const double position = std::max(0.0, _elapsed - delay);
    // A zero-length tween is not endless even with loops at -1; it ends at once and never reaches
    // the division in LoopIndex.
    const bool endless = loops < 0 && duration > 0.0;
    const bool end = !endless && position + kElapsedTolerance >= duration * std::max(loops, 1);
    // The end is shown as the last loop at its full length. For 3 loops of 2 s, position 6 gives
    // loop 2 at 2 s, where LoopIndex would give loop 3 at 0 s.
    int loop = std::max(loops, 1) - 1;
    double loopTime = duration;
    if (!end) {
        loop = LoopIndex(position, duration);
        loopTime = position - duration * loop;
    }
    Apply(loop, static_cast<float>(loopTime), withCallbacks);
    const bool wasComplete = _complete;
    _complete = end;
    if (withCallbacks && !_killed) {
        Invoke(onUpdate);
    }
    if (end && !wasComplete && withCallbacks && !_killed) {
        Invoke(onComplete);
    }
}

void TweenCore::CompleteNow(bool withCallbacks) {
    if (_complete || _killed) {
        return;
    }
    const double duration = Duration();
    if (loops >= 0 || duration <= 0.0) {
        Goto(Span(), withCallbacks);
        return;
    }
    if (!_started) {
        Begin(withCallbacks);
    }
    // An endless tween has no last loop, so the running one is finished: with 2 s loops and no
    // delay, 5 s elapsed applies loop 2 at 2 s. Goto never marks such a tween complete, hence the
    // flag set by hand below.
    const int loop = LoopIndex(std::max(0.0, _elapsed - delay), duration);
    Apply(loop, static_cast<float>(duration), withCallbacks);
    _complete = true;
    if (withCallbacks && !_killed) {
        Invoke(onUpdate);
    }
    if (withCallbacks && !_killed) {
        Invoke(onComplete);
    }
}

void TweenCore::Kill(bool complete) {
    if (_killed) {
        return;
    }
    if (complete) {
        CompleteNow(true);
    }
    Terminate(true, true);
}

void TweenCore::Terminate(bool callOnKill, bool succeeded) {
    if (_killed) {
        return;
    }
    // Set before any callback runs, so a Kill from inside onKill returns at once.
    _killed = true;
    _diedQuietly = !succeeded;
    OnTerminated(succeeded);
    if (callOnKill) {
        Invoke(onKill);
    }
    ResolveTask();
}

void TweenCore::ResolveTask() {
    if (!_completion) {
        return;
    }
    auto completion = _completion; // continuations may drop the last handle to this tween
    if (_diedQuietly) {
        completion->TrySetCanceled();
    } else {
        completion->TrySetResult();
    }
}

Task<void> TweenCore::AsTask() {
    if (!_completion) {
        _completion = std::make_shared<TaskCompletionSource<void>>();
    }
    Task<void> task = _completion->GetTask();
    // Terminate won't run again, so a task first asked for after death is settled here.
    if (_killed) {
        ResolveTask();
    }
    return task;
}

void TweenCore::ReleaseCallbacks() {
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
}

void TweenCore::Invoke(const std::function<void()>& callback) {
    if (!callback) {
        return;
    }
    // A copy: the callback may replace itself (or drop the tween) while it runs.
    const std::function<void()> call = callback;
    try {
        call();
    } catch (...) {
        Log::Error(DescribeException(std::current_exception()));
    }
}

} // namespace Engine
