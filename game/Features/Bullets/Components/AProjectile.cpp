/*
 * Holds what projectiles share: effects sorted by kind, the owner team, the container for spawned
 * visuals and the count of tower hits. Initialize has to come first, then AddEffect or AddEffects
 * fill the three processors, and ApplyEffects runs them after a hit has dealt its damage. The
 * visuals spawn at the projectile's current position.
 */
#include "Features/Bullets/Components/AProjectile.h"

#include "Core/Data/Constants.h"
#include "Core/Services/Utils/RenderOrderUtil.h"
#include "Core/Services/Utils/SpawnParticlesUtil.h"
#include "Features/Towers/Components/AttackComponents/TowerShotCounters.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Random.h"

namespace Features::Bullets::Components {

void AProjectile::Initialize(Engine::Transform* bulletsContainer, Bots::Shared::Team ownerTeam) {
    Core::Services::Utils::RenderOrderUtil::SetSortingOrderForAllRenderers(
        transform(), Core::Data::Constants::SortingOrder::Bullets, true);
    // The tower-shot marks are not reset here, so a mark set before Initialize stays.
    _damageEffectProcessor = {};
    _damageExplosionEffectProcessor = {};
    _healingMainPointEffectProcessor = {};
    _bulletsContainer = bulletsContainer;
    _ownerTeam = ownerTeam;
}

void AProjectile::AddEffect(const Effects::EffectPtr& effect) {
    if (!effect) {
        return;
    }
    // The first matching kind takes the effect, so one effect lands in one processor at most.
    if (auto continuous = std::dynamic_pointer_cast<const Effects::DamageContinuousEffect>(effect)) {
        _damageEffectProcessor.AddEffect(std::move(continuous));
    } else if (auto explosion = std::dynamic_pointer_cast<const Effects::DamageExplosionEffect>(effect)) {
        _damageExplosionEffectProcessor.AddEffect(std::move(explosion));
    } else if (auto healing = std::dynamic_pointer_cast<const Effects::HealingMainPointEffect>(effect)) {
        _healingMainPointEffectProcessor.AddEffect(std::move(healing));
    }
}

void AProjectile::AddEffects(const Effects::EffectList& effects) {
    for (const Effects::EffectPtr& effect : effects) {
        AddEffect(effect);
    }
}

void AProjectile::AddEffects(const ContinuousEffects& damageEffects) {
    _damageEffectProcessor.AddEffects(damageEffects);
}

void AProjectile::ApplyEffects(const Engine::Ref<ABattleObject>& target, Engine::Vector3 position, float damage) {
    if (_damageEffectProcessor.HasEffects()) {
        _damageEffectProcessor.ApplyEffects(target);
    }
    // The hit target is passed along with the point, and the container may be null by now, since
    // it is held only as a reference that can expire.
    _damageExplosionEffectProcessor.ApplyEffects(position, _ownerTeam, _bulletsContainer.TryGet(), target);
    _healingMainPointEffectProcessor.ApplyEffects(damage);
    // Looked up again only now, because the effects above may themselves have killed or removed
    // the target.
    const ABattleObject* object = target.TryGet();
    if (!object || !object->IsAlive()) {
        _healingMainPointEffectProcessor.ApplyDoubleHealEffects(damage);
    }
}

void AProjectile::TryUseParticleSystem(const ParticlePrefab& particleSystemPrefab) {
    if (!particleSystemPrefab) {
        return;
    }
    Engine::ParticleSystem* particles = Core::Services::Utils::SpawnParticlesUtil::SpawnParticle(
        particleSystemPrefab, transform().position(), Engine::Quaternion::identity(), _bulletsContainer.TryGet());
    if (particles) {
        particles->Play();
    }
}

void AProjectile::TryUseParticleSystems(const std::vector<ParticlePrefab>& particleSystemPrefabs) {
    if (particleSystemPrefabs.empty()) {
        return;
    }
    // The upper bound is exclusive, so a list of 3 draws index 0, 1 or 2; the empty list had to be
    // turned away before.
    const int index = Engine::Random::Range(0, static_cast<int>(particleSystemPrefabs.size()));
    TryUseParticleSystem(particleSystemPrefabs[static_cast<std::size_t>(index)]);
}

void AProjectile::CountHit() const {
    // Projectiles without the tower mark leave the statistics alone.
    if (_isTowerShot) {
        Towers::Components::AttackComponents::TowerShotCounters::Current().CountHit(_isCriticalShot);
    }
}

} // namespace Features::Bullets::Components
