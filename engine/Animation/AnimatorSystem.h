#pragma once
// Advances every active and enabled animator once per frame in the Animate phase, before the
// tweens, in the order the animators woke.
#include "engine/Objects/Ref.h"
#include "engine/Runtime/EngineSystem.h"

#include <vector>

namespace Engine {

class Animator;

class AnimatorSystem final : public IEngineSystem {
public:
    int Priority() const override { return -30; }
    void Step(FramePhase phase) override;
    void OnReset() override { _animators.clear(); }

    void Register(Animator& animator);

private:
    std::vector<Ref<Animator>> _animators;
};

} // namespace Engine
