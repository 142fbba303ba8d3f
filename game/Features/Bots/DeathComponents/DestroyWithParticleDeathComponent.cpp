/*
 * Plays the death particle first and then destroys the bot's object, so the particle can take its
 * position from a transform that still exists. The two steps do not depend on each other: a
 * missing particle does not stop the removal, and a missing owner does not stop the particle.
 */
#include "Features/Bots/DeathComponents/DestroyWithParticleDeathComponent.h"

#include "Core/Services/Utils/SpawnParticlesUtil.h"
#include "Features/Bots/MainComponents/ABot.h"
#include "engine/Math/Quaternion.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Log.h"

namespace Features::Bots::DeathComponents {

void DestroyWithParticleDeathComponent::ReportDeath() {
    if (_deathParticlePrefab) {
        Engine::ParticleSystem* particle = Core::Services::Utils::SpawnParticlesUtil::SpawnParticle(
            _deathParticlePrefab, transform().position(), Engine::Quaternion::identity());
        if (particle != nullptr) {
            particle->Play();
        }
    } else {
        Engine::Log::Warning("DestroyWithParticleDeathComponent on '" + gameObject().name() +
                             "' has no death particle; the bot is removed without one.");
    }
    // The owner's object is destroyed, not the one this component sits on, which may be a
    // different object.
    if (MainComponents::ABot* owner = Owner().TryGet()) {
        Engine::Object::Destroy(&owner->gameObject());
    }
}

} // namespace Features::Bots::DeathComponents
