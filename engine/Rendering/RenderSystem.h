#pragma once
// The render system's frame work, after LateUpdate (FramePhase::Animate, late in the phase so
// that animation and tweens have moved things first): the live virtual camera drives the main
// camera, particle systems advance, trails record their objects' positions. It also hands out
// the particle seeds, so particle randomness never touches the shared Random.
#include "engine/Runtime/EngineSystem.h"

#include <cstdint>

namespace Engine {

class RenderSystem : public IEngineSystem {
  public:
    /// Last in its phase: after animators, tweens and feedbacks, and created late without
    /// shifting a running phase (see InputSystem::Priority).
    int Priority() const override { return 2030; }
    void Step(FramePhase phase) override;
    void OnReset() override;

    /// The next seed of a deterministic sequence that restarts with the runtime.
    std::uint32_t NextParticleSeed();
    /// Increasing numbers, to tell which virtual camera was enabled last.
    std::int64_t NextEnableSequence() { return ++_enableSequence; }

  private:
    std::uint32_t _seedCounter = 0;
    std::int64_t _enableSequence = 0;
};

} // namespace Engine
