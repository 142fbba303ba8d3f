/*
 * Advances the virtual camera, the particle systems and the trails once per Animate phase and
 * ignores other phases. Particle systems and trails that are disabled or inactive are passed over,
 * and both counters restart at zero on reset.
 */
#include "engine/Rendering/RenderSystem.h"

#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/TrailRenderer.h"
#include "engine/Rendering/VirtualCamera.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Time/Time.h"

namespace Engine {

void RenderSystem::Step(FramePhase phase) {
    if (phase != FramePhase::Animate) {
        return;
    }
    Runtime& runtime = Runtime::Instance();
    VirtualCamera::UpdateLive(Time::deltaTime());
    runtime.ForEachObjectOfType<ParticleSystem>([](ParticleSystem& system) {
        if (system.isActiveAndEnabled()) {
            system.Advance(system.main().useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
        }
    });
    const float now = Time::time();
    runtime.ForEachObjectOfType<TrailRenderer>([now](TrailRenderer& trail) {
        if (trail.isActiveAndEnabled()) {
            trail.Advance(now);
        }
    });
}

void RenderSystem::OnReset() {
    _seedCounter = 0;
    _enableSequence = 0;
}

// The counter rises before it is multiplied, so the first seed after a reset is 2654435761, not 0,
// and unsigned overflow simply wraps.
std::uint32_t RenderSystem::NextParticleSeed() {
    // A multiplicative hash spreads consecutive counters over the seed space.
    return ++_seedCounter * 2654435761u;
}

} // namespace Engine
