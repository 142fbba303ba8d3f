#pragma once
// TweenCore: the state of one tween or sequence, shared by its handles, the tween system and a
// parent sequence. Internal to the tween facility; game code holds Tween and Sequence handles.
//
// Timeline. `elapsed` counts seconds since the tween's first update, its delay included. When
// elapsed first reaches the delay the tween starts: it captures its start value (Startup) and
// calls OnStart. From there each loop lasts Duration() seconds; Goto(elapsed) places the tween
// on that timeline, applies the value and calls OnUpdate, and OnComplete once at the end.
//
// Death. Kill calls OnKill (after OnComplete when completing). A tween bound to an engine object
// (target or link) whose object is gone dies quietly: no callback at all, and its awaiting task
// is cancelled. A setter that throws kills the tween quietly as well, after the error is logged.
#include "engine/Animation/Tweens/Ease.h"
#include "engine/Animation/Tweens/LoopType.h"
#include "engine/Objects/Ref.h"
#include "engine/Tasks/Task.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    float delay = 0.0f;
    int loops = 1; ///< -1 loops forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool relative = false;
    bool paused = false;
    Ref<Object> target; ///< the animated object: KillAll key, and the tween dies with it
    Ref<Object> link;   ///< a further object the tween dies with
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::int64_t createdFrame = 0;

    /// Seconds of one loop.
    virtual float Duration() const = 0;
    /// Delay plus every loop; infinity for endless loops.
    double Span() const;

    bool IsStarted() const { return _started; }
    bool IsComplete() const { return _complete; }
    bool IsKilled() const { return _killed; }
    bool IsNested() const { return _nested; }
    double Elapsed() const { return _elapsed; }
    /// A bound object (target or link) was set and is gone.
    bool HasLostTarget() const;

    /// Moves on by `seconds` of its clock.
    void Advance(float seconds) { Goto(_elapsed + seconds, true); }
    /// Places the tween at `elapsed` seconds (delay included) and applies its value.
    void Goto(double elapsed, bool withCallbacks);
    /// Jumps to the end (of the running loop when looping forever) and completes.
    void CompleteNow(bool withCallbacks);
    /// Ends the tween: completes first when asked (OnComplete), then OnKill. Harmless twice.
    void Kill(bool complete);
    /// Ends the tween without any callback; its awaiting task is cancelled.
    void KillQuietly() { Terminate(false, false); }
    /// Drops every callback once the tween has left the update lists (breaks capture cycles).
    virtual void ReleaseCallbacks();

    /// Completes when the tween completes or is killed; cancelled when it dies quietly.
    Task<void> AsTask();
    /// Called by a sequence that takes this tween in.
    void MarkNested() { _nested = true; }

protected:
    virtual void Startup() = 0;
    /// Applies loop `loop` at `loopTime` seconds into it (0 to Duration()).
    virtual void Apply(int loop, float loopTime, bool withCallbacks) = 0;
    /// The tween ended; `succeeded` is false for a quiet death.
    virtual void OnTerminated(bool /*succeeded*/) {}
    /// Runs a callback; a failure is logged and the tween goes on.
    static void Invoke(const std::function<void()>& callback);
    void Terminate(bool callOnKill, bool succeeded);

private:
    void Begin(bool withCallbacks);
    void ResolveTask();

    double _elapsed = 0.0;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
    bool _diedQuietly = false;
    bool _nested = false;
    std::shared_ptr<TaskCompletionSource<void>> _completion;

    friend class SequenceCore;
};

} // namespace Engine
