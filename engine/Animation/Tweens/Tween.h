#pragma once
// Tween: a handle to a running tween or sequence. Copies share the tween. A handle stays safe to
// use after its tween died: settings are ignored, Kill does nothing, IsActive() is false and
// IsComplete() tells whether it had completed. Settings return the handle, for chaining:
//
//   Tweens::LocalMoveY(part.transform(), y + 300.0f, 0.45f).SetEase(Ease::Linear).OnComplete([this] { Hide(); });
//
// A tween is updated by the tween system (engine phase Animate) from the frame after the one in
// which it was made, on scaled time unless SetUpdate(true). A tween inside a sequence is driven
// by its sequence: controlling it on its own (Kill, Pause, ...) is ignored with a warning.
#include "engine/Animation/Tweens/Ease.h"
#include "engine/Animation/Tweens/LoopType.h"
#include "engine/Animation/Tweens/TweenCore.h"
#include "engine/Routines/Routine.h"
#include "engine/Tasks/Task.h"

#include <functional>
#include <memory>

namespace Engine {

class Object;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

    /// A tween was assigned (alive or not).
    bool IsSet() const { return _core != nullptr; }

    /// Out-quad by default.
    Tween& SetEase(Ease ease);
    /// Seconds (on the tween's clock) before it starts and reads its start value.
    Tween& SetDelay(float seconds);
    /// `count` cycles in all; -1 loops forever (until killed).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// true: runs on unscaled time, so it goes on while the game is paused.
    Tween& SetUpdate(bool unscaledTime);
    /// The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    /// The object this tween animates: KillAll(target) finds it, and it dies quietly with it.
    Tween& SetTarget(Object* target);
    /// Another object the tween dies quietly with (e.g. the game object of the animated part).
    Tween& SetLink(Object* object);

    Tween& OnStart(std::function<void()> callback);
    /// After every update, the value applied.
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    /// When killed, also after completing; not when it dies with its bound object.
    Tween& OnKill(std::function<void()> callback);

    /// Stops the tween where it stands (OnKill only); with `complete`, it first jumps to its end
    /// value and calls OnComplete.
    void Kill(bool complete = false);
    /// Jumps to the end and completes now (then the tween is gone); for endless loops, the end
    /// of the running loop.
    void Complete();
    void Pause();
    void Play();

    /// Alive: neither killed nor completed-and-gone.
    bool IsActive() const;
    bool IsComplete() const;
    /// Alive, started, not paused.
    bool IsPlaying() const;
    /// Seconds of one loop, or of every loop (infinity when endless), delay not included.
    float Duration(bool includeLoops = true) const;
    /// Seconds since the tween's first update, delay included.
    float Elapsed() const;

    /// Completes when the tween completes or is killed; cancelled when it dies with its object.
    Task<void> AsTask() const;
    /// For routines: `co_await tween.WaitForCompletion();` resumes once the tween has completed
    /// or is gone.
    WaitWhile WaitForCompletion() const;

    const std::shared_ptr<TweenCore>& Core() const { return _core; }
    bool operator==(const Tween& other) const { return _core == other._core; }

protected:
    /// The core when it may be controlled on its own; logs when it is inside a sequence.
    TweenCore* Controllable(const char* operation) const;

    std::shared_ptr<TweenCore> _core;
};

} // namespace Engine
