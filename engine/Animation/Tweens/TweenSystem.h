#pragma once
// The tween system: updates every top-level tween once per frame in the Animate phase, in the
// order the tweens were made. A tween's first update is in the frame after the one in which it
// was made (a tween made during the Animate phase waits for the next frame too). Each update:
// a tween whose bound object is gone dies quietly; otherwise it moves on by the frame's scaled
// or unscaled delta; a completed tween is then killed (OnKill). Tweens taken into a sequence
// leave this list. Finished tweens are dropped after the pass, with their callbacks.
#include "engine/Animation/Tweens/TweenCore.h"
#include "engine/Runtime/EngineSystem.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class Object;

class TweenSystem final : public IEngineSystem {
public:
    /// After the animators, before the feedback players and particles.
    int Priority() const override { return -20; }
    void Step(FramePhase phase) override;
    void OnReset() override;

    /// Starts updating `core` from the next frame on.
    void Register(std::shared_ptr<TweenCore> core);
    /// Kills every live tween whose target or link is `object`; returns how many. With
    /// `complete`, each first jumps to its end and calls OnComplete.
    int KillAll(const Object& object, bool complete = false);
    /// Live top-level tweens (sequences count once).
    std::size_t ActiveCount() const;

private:
    void Update(TweenCore& core);
    void Sweep();

    std::vector<std::shared_ptr<TweenCore>> _tweens;
};

} // namespace Engine
