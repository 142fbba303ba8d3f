/*
 * Gives a projectile its damage and unit flight direction, and decides which objects it may hit.
 */
#include "Features/Bullets/Components/ABullet.h"

#include <cmath>

namespace Features::Bullets::Components {

void ABullet::Initialize(float damage, Bots::Shared::Team ownerTeam, Engine::Vector3 direction,
                         Engine::Transform* bulletsContainer) {
    // The base replaces the effect processors here, so effects have to be added after this call.
    AProjectile::Initialize(bulletsContainer, ownerTeam);
    _damage = damage;
    SetDirection(direction);
}

void ABullet::SetDirection(Engine::Vector3 newDirection) {
    const float length = newDirection.magnitude();
    _direction =
        (std::isfinite(length) && length > Engine::Vector3::kEpsilon) ? newDirection / length : Engine::Vector3::zero();
}

bool ABullet::IsValidTarget(const Engine::Ref<ABattleObject>& target) const {
    const ABattleObject* object = target.TryGet();
    // An object that no longer exists fails first, before its state is read.
    return object && object->IsAlive() && object->Team() != OwnerTeam();
}

} // namespace Features::Bullets::Components
