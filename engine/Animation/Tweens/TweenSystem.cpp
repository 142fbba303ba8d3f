/*
 * Holds the cores in the order they were registered, advances the eligible ones in the Animate
 * phase, and kills those that have completed. Entries leave the list only in Sweep, after the
 * update loop, and in OnReset, so the loop can go by index while callbacks add tweens. KillAll
 * only kills; the next Sweep removes the entries.
 */
#include "engine/Animation/Tweens/TweenSystem.h"

#include "engine/Platform/Log.h"
#include "engine/Time/Time.h"

#include <algorithm>

namespace Engine {

namespace {

bool IsBoundTo(const TweenCore& core, const Object& object) {
    return core.target.TryGet() == &object || core.link.TryGet() == &object;
}

} // namespace

void TweenSystem::Register(std::shared_ptr<TweenCore> core) {
    if (!core) {
        return;
    }
    core->createdFrame = Time::frameCount();
    _tweens.push_back(std::move(core));
}

void TweenSystem::Step(FramePhase phase) {
    if (phase != FramePhase::Animate) {
        return;
    }
    const std::int64_t frame = Time::frameCount();
    // By index and up to the count at the start: callbacks may make tweens (they wait a frame).
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A shared copy, because a callback that registers a tween may reallocate the vector.
        const std::shared_ptr<TweenCore> core = _tweens[i];
        if (core->IsKilled() || core->IsNested() || core->paused || core->createdFrame >= frame) {
            continue;
        }
        Update(*core);
    }
    Sweep();
}

void TweenSystem::Update(TweenCore& core) {
    if (core.HasLostTarget()) {
        core.KillQuietly();
        return;
    }
    try {
        // Invoke catches what callbacks throw, so an exception here comes from elsewhere, such as
        // applying the value. Killing the tween keeps the same error from repeating every frame.
        core.Advance(core.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
    } catch (...) {
        Log::Error(DescribeException(std::current_exception()));
        core.KillQuietly();
        return;
    }
    if (core.IsComplete()) {
        // Goto has already called onComplete, so this adds only onKill and the task's result.
        core.Kill(false);
    }
}

void TweenSystem::Sweep() {
    std::vector<std::shared_ptr<TweenCore>> finished;
    auto keep = std::stable_partition(_tweens.begin(), _tweens.end(), [](const std::shared_ptr<TweenCore>& core) {
        return !core->IsKilled() && !core->IsNested();
    });
    for (auto it = keep; it != _tweens.end(); ++it) {
        // Nested cores leave the list too but keep their callbacks, since their sequence still
        // drives them.
        if ((*it)->IsKilled()) {
            finished.push_back(*it);
        }
    }
    _tweens.erase(keep, _tweens.end());
    for (const auto& core : finished) {
        core->ReleaseCallbacks();
    }
}

void TweenSystem::OnReset() {
    _tweens.clear();
}

int TweenSystem::KillAll(const Object& object, bool complete) {
    // Collected first, because callbacks run by Kill may add to _tweens. If the first match's
    // onKill kills the second, the later Kill does nothing and the count is still 2.
    std::vector<std::shared_ptr<TweenCore>> matches;
    for (const auto& core : _tweens) {
        if (!core->IsKilled() && !core->IsNested() && IsBoundTo(*core, object)) {
            matches.push_back(core);
        }
    }
    for (const auto& core : matches) {
        core->Kill(complete);
    }
    return static_cast<int>(matches.size());
}

std::size_t TweenSystem::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        _tweens.begin(), _tweens.end(), [](const auto& core) { return !core->IsKilled() && !core->IsNested(); }));
}

} // namespace Engine
