/*
 * Builds and copies the continuous-effect record and ties its authored fields to names for
 * loading. Death explosions are kept twice: as plain records filled by loading or the setter, and
 * as shared read-only objects that the getter makes from them on first request. The setter has to
 * keep the two in step.
 */
#include "Features/Bullets/Effects/DamageContinuousEffect.h"

#include "Features/Bullets/Effects/DamageExplosionEffect.h"

#include <utility>

namespace Features::Bullets::Effects {

DamageContinuousEffect::DamageContinuousEffect() = default;

DamageContinuousEffect::DamageContinuousEffect(std::string effectStringId, float duration, float speedMultiplier)
    : AContinuousEffect(std::move(effectStringId), duration), _speedMultiplier(speedMultiplier) {}

// A copy takes the already made shared explosions along with the records, so both effects then
// point at the same explosion objects.
DamageContinuousEffect::DamageContinuousEffect(const DamageContinuousEffect& other) = default;
DamageContinuousEffect& DamageContinuousEffect::operator=(const DamageContinuousEffect& other) = default;
DamageContinuousEffect::~DamageContinuousEffect() = default;

DamageContinuousEffect::ExplosionEffects DamageContinuousEffect::ExplosionEffectsOnEnemyDeath() const {
    return _sharedExplosionEffects.Of(_explosionEffectsOnEnemyDeath);
}

void DamageContinuousEffect::SetExplosionEffectsOnEnemyDeath(std::vector<DamageExplosionEffect> effects) {
    _explosionEffectsOnEnemyDeath = std::move(effects);
    // SharedRecords notices a new list only by its length. Without this reset, swapping two
    // explosions for two others would keep handing out the old pair.
    _sharedExplosionEffects.Reset();
}

void DamageContinuousEffect::Describe(Engine::FieldList<DamageContinuousEffect>& fields) {
    fields.Inherit<AContinuousEffect>()
        .Field("_visualEffectOnBulletPrefab", &DamageContinuousEffect::_visualEffectOnBulletPrefab)
        .Field("_particleOnEffectStartPrefab", &DamageContinuousEffect::_particleOnEffectStartPrefab)
        .Field("_speedMultiplier", &DamageContinuousEffect::_speedMultiplier)
        .Field("_damage", &DamageContinuousEffect::_damage)
        .Field("_damageDelay", &DamageContinuousEffect::_damageDelay)
        .Field("_visualEffectOnTargetPrefab", &DamageContinuousEffect::_visualEffectOnTargetPrefab)
        .Field("_changeColorDuringEffect", &DamageContinuousEffect::_changeColorDuringEffect)
        .Field("_colorDuringEffect", &DamageContinuousEffect::_colorDuringEffect)
        .Field("_explosionEffectsOnEnemyDeath", &DamageContinuousEffect::_explosionEffectsOnEnemyDeath);
}

} // namespace Features::Bullets::Effects
