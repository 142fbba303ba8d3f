/*
 * Moves one damager around its centre every frame and applies its hit when a trigger contact
 * begins. Initialize must supply the centre first, since without one the damager stands still. A
 * contact passes the target checks, then shows particles, deals the flat damage and finally hands
 * over the continuous effects.
 */
#include "Features/Towers/Ingredients/RotatingDamager.h"

#include "Core/Services/Utils/SpawnParticlesUtil.h"
#include "Features/Bots/Shared/ABattleObject.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/Collider.h"
#include "engine/Time/Time.h"

#include <utility>

namespace Features::Towers::Ingredients {

void RotatingDamager::Initialize(Engine::Transform* centerTransform, float rotationSpeed, float damage,
                                 Bots::Shared::Team team, EffectList damageContinuousEffects, bool isClockwise,
                                 Engine::Transform* bulletsContainer) {
    _centerTransform = centerTransform;
    _rotationSpeed = rotationSpeed;
    _damage = damage;
    _team = team;
    _damageContinuousEffects = std::move(damageContinuousEffects);
    _isClockwise = isClockwise;
    _bulletsContainer = bulletsContainer;
}

// No radius is stored: the damager keeps the distance at which it was spawned. At 90 degrees per
// second a frame of 0.02 seconds turns it by 1.8 degrees, and a full circle takes 4 seconds at any
// frame rate.
void RotatingDamager::RotateAroundCenter() {
    const Engine::Transform* center = _centerTransform.TryGet();
    if (!center) {
        return;
    }
    // A positive turn about +Y is clockwise seen from above.
    const float degrees = _rotationSpeed * Engine::Time::deltaTime();
    transform().RotateAround(center->position(), Engine::Vector3::up(), _isClockwise ? degrees : -degrees);
}

void RotatingDamager::PlayHitParticleSystem() {
    if (!_hitParticleSystemPrefab) {
        return;
    }
    // The particles are not parented to the damager, so they do not circle with it.
    Engine::ParticleSystem* particles = Core::Services::Utils::SpawnParticlesUtil::SpawnParticle(
        _hitParticleSystemPrefab, transform().position(), Engine::Quaternion::identity(), _bulletsContainer.TryGet());
    if (particles) {
        particles->Play();
    }
}

void RotatingDamager::OnTriggerEnter(Engine::Collider& other) {
    const Engine::Ref<Bots::Shared::ABattleObject> target =
        other.gameObject().GetComponent<Bots::Shared::ABattleObject>();
    // The null test has to come first because the other two read the target. Teammates and dead
    // objects end here, before any particles appear.
    if (!target || target->Team() == _team || !target->IsAlive()) {
        return;
    }
    PlayHitParticleSystem();
    target->TakeDamage(_damage);
    // Effects come after the flat damage, in list order, and null entries are skipped. Each target
    // receives the same shared effect objects, not copies.
    for (const auto& effect : _damageContinuousEffects) {
        // A lethal hit may have released the target already.
        if (effect && target) {
            target->AddEffect(effect);
        }
    }
}

} // namespace Features::Towers::Ingredients
