#pragma once
// FeedbackPlayer: plays an ordered list of feedbacks together, each on its own timing.
//
// A play starts at Play: feedbacks without an initial delay begin at once (inside Play); the
// rest begin when the player's clock reaches their delay. The feedback system advances playing
// players in the Animate phase from the frame after Play, by the player's clock: scaled or
// unscaled time per `timeMode`, where Auto means unscaled for a player under a canvas (UI keeps
// moving while the game is paused) and scaled for any other. When the last feedback has ended
// the play is over and Events.OnComplete fires, once; so it never fires inside Play, even for
// a play of instant feedbacks only.
//
// Play on a playing player is ignored unless `canPlayWhilePlaying`, in which case the running
// feedbacks stop and every feedback starts over. Stop ends the play without OnComplete.
// Deactivating or disabling the player stops its play; destroying it drops the play silently.
#include "engine/Animation/Feedbacks/Feedback.h"
#include "engine/Animation/Feedbacks/FeedbackPlayerEvents.h"
#include "engine/Animation/Feedbacks/FeedbackTimeMode.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Routines/Routine.h"
#include "engine/Tasks/Task.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

template <typename T> class FieldList;

class FeedbackPlayer : public Behaviour {
public:
    FeedbackTimeMode timeMode = FeedbackTimeMode::Auto;
    bool canPlayWhilePlaying = false;
    bool playOnStart = false;
    FeedbackPlayerEvents Events;

    template <typename T, typename... Args> T& AddFeedback(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& feedback = *owned;
        AddFeedback(std::move(owned));
        return feedback;
    }
    void AddFeedback(std::unique_ptr<Feedback> feedback);
    /// Replaces this player's settings and feedbacks with copies of `source`'s; with a context,
    /// references into the copied tree point at the copies.
    void CopyFrom(const FeedbackPlayer& source, const CloneContext* context = nullptr);
    const std::vector<std::unique_ptr<Feedback>>& Feedbacks() const { return _feedbacks; }
    /// The first feedback of kind T, or null.
    template <typename T> T* GetFeedback() const {
        for (const auto& feedback : _feedbacks) {
            if (auto* match = dynamic_cast<T*>(feedback.get())) {
                return match;
            }
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> GetFeedbacks() const {
        std::vector<T*> found;
        for (const auto& feedback : _feedbacks) {
            if (auto* match = dynamic_cast<T*>(feedback.get())) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// Plays at the player's own position with intensity 1.
    void Play();
    void Play(Vector3 position, float intensity = 1.0f);
    void Stop();
    bool IsPlaying() const { return _playing; }

    /// Plays, and completes when this play (or the one already running) ends, by completion or
    /// Stop; cancelled when the player is destroyed first. Completed at once when the player
    /// can't play (inactive object).
    Task<void> PlayAsync();
    Task<void> PlayAsync(Vector3 position, float intensity = 1.0f);
    /// For routines: `co_await player->PlayRoutine(position, 1.0f);` plays and resumes once the
    /// play has ended or the player is gone.
    Routine PlayRoutine(Vector3 position, float intensity = 1.0f);

    /// The clock this player counts on now (Auto resolved from where the player sits).
    bool UsesUnscaledTime() const;
    /// Seconds from a play's start to the end of its longest feedback.
    float TotalDuration() const;
    /// Seconds since the running play started, on the player's clock.
    float PlayTime() const { return _time; }

    /// Moves the running play on by `seconds` of its clock (the feedback system's call).
    void Advance(float seconds);
    /// Frame in which the running play started; the system advances it from the next one.
    std::int64_t playFrame() const { return _playFrame; }
    /// The clock of the running play, fixed when it started.
    bool playIsUnscaled() const { return _unscaled; }

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Authored: timeMode, canPlayWhilePlaying, playOnStart, feedbacks (a list of
    /// {"type": kind, "fields": {...}}; see AnimationClasses.h).
    static void Describe(FieldList<FeedbackPlayer>& fields);

private:
    enum class Phase : std::uint8_t { Waiting, Running, Done };
    struct Run {
        Phase phase = Phase::Done;
        int cycle = 0;
    };

    bool Process();
    bool Drive(std::size_t index);
    void Finish();
    void StopRuns();
    using Waiters = std::vector<std::shared_ptr<TaskCompletionSource<void>>>;
    Waiters TakeWaiters();
    static void Resolve(const Waiters& waiters, bool cancelled);
    double ClockNow() const;

    std::vector<std::unique_ptr<Feedback>> _feedbacks;
    std::vector<Run> _runs;
    std::vector<double> _lastStarts; ///< per feedback, on the clock it started on
    Waiters _waiters;
    FeedbackContext _context;
    bool _playing = false;
    bool _unscaled = false;
    float _time = 0.0f;
    std::int64_t _playFrame = -1;
    std::uint64_t _play = 0; ///< counts plays, so a replay or stop inside a feedback is noticed
};

} // namespace Engine
