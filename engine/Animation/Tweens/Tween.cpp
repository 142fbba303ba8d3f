/*
 * Forwards each call on a handle to the shared core and falls back to a harmless default when
 * there is none. Settings go straight into the core's public fields; those that shape the timeline
 * are ignored once it has started. Kill, Pause and Play pass through one gate that turns away dead
 * and nested tweens, while the queries only read the core and so also answer for those.
 */
#include "engine/Animation/Tweens/Tween.h"

#include "engine/Objects/Object.h"
#include "engine/Platform/Log.h"

#include <string>

namespace Engine {

TweenCore* Tween::Controllable(const char* operation) const {
    if (!_core || _core->IsKilled()) {
        return nullptr;
    }
    if (_core->IsNested()) {
        Log::Warning(std::string("A tween inside a sequence is driven by its sequence; ") + operation + " is ignored.");
        return nullptr;
    }
    return _core.get();
}

Tween& Tween::SetEase(Ease ease) {
    if (_core) {
        _core->ease = ease;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Locked after the start because Goto subtracts the delay from the elapsed time on every call,
    // so raising it mid-run would throw the value back. Negative and NaN input both fail the
    // comparison and become 0.
    if (_core && !_core->IsStarted()) {
        _core->delay = seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (_core && !_core->IsStarted()) {
        // Keeps loops at -1 or at least 1: -5 is stored as -1, 0 as 1, and 3 stays 3.
        _core->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        _core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (_core) {
        _core->unscaled = unscaledTime;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (_core && !_core->IsStarted()) {
        _core->relative = relative;
    }
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (_core) {
        _core->target = Ref<Object>(target);
    }
    return *this;
}

Tween& Tween::SetLink(Object* object) {
    if (_core) {
        _core->link = Ref<Object>(object);
    }
    return *this;
}

// Assigns, so a second call replaces the earlier callback; the other On setters do the same.
Tween& Tween::OnStart(std::function<void()> callback) {
    if (_core) {
        _core->onStart = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (_core) {
        _core->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (_core) {
        _core->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (_core) {
        _core->onKill = std::move(callback);
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (Controllable("Kill")) {
        const auto keepAlive = _core; // callbacks may drop this handle
        keepAlive->Kill(complete);
    }
}

void Tween::Complete() {
    Kill(true);
}

void Tween::Pause() {
    if (TweenCore* core = Controllable("Pause")) {
        core->paused = true;
    }
}

void Tween::Play() {
    if (TweenCore* core = Controllable("Play")) {
        core->paused = false;
    }
}

bool Tween::IsActive() const {
    return _core && !_core->IsKilled();
}

bool Tween::IsComplete() const {
    return _core && _core->IsComplete();
}

bool Tween::IsPlaying() const {
    // The core counts as started only once its delay has been reached, so a tween still waiting is
    // active but not playing.
    return IsActive() && _core->IsStarted() && !_core->paused && !_core->IsComplete();
}

float Tween::Duration(bool includeLoops) const {
    if (!_core) {
        return 0.0f;
    }
    if (!includeLoops) {
        return _core->Duration();
    }
    // Span includes the delay, so it is taken off again: a 0.5 s delay and 3 loops of 2 s span 6.5
    // s and give 6.
    return static_cast<float>(_core->Span() - _core->delay);
}

float Tween::Elapsed() const {
    return _core ? static_cast<float>(_core->Elapsed()) : 0.0f;
}

Task<void> Tween::AsTask() const {
    if (!_core) {
        return Task<void>::CompletedTask();
    }
    return _core->AsTask();
}

WaitWhile Tween::WaitForCompletion() const {
    // Held weakly so that a waiting routine doesn't keep the core alive; once the core is freed,
    // lock() gives null and the wait ends.
    std::weak_ptr<TweenCore> weak = _core;
    return WaitWhile{[weak] {
        const auto core = weak.lock();
        return core && !core->IsKilled() && !core->IsComplete();
    }};
}

} // namespace Engine
