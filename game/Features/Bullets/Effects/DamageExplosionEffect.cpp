/*
 * Ties the authored fields of an explosion to the names they are loaded under, on top of those
 * inherited from AEffect. The nested continuous effects are loaded as plain records held by value.
 */
#include "Features/Bullets/Effects/DamageExplosionEffect.h"

#include "Features/Bullets/Components/ABullet.h"

namespace Features::Bullets::Effects {

// The shared copies in _sharedContinuousEffects are not listed, because GetDamageContinuousEffects
// derives them from _damageContinuousEffects when first asked. A new authored member needs its own
// entry here as well as its declaration.
void DamageExplosionEffect::Describe(Engine::FieldList<DamageExplosionEffect>& fields) {
    fields.Inherit<AEffect>()
        .Field("_explosionRadius", &DamageExplosionEffect::_explosionRadius)
        .Field("_explosionDamageInRadius", &DamageExplosionEffect::_explosionDamageInRadius)
        .Field("_explosionVisualPrefab", &DamageExplosionEffect::_explosionVisualPrefab)
        .Field("_artilleryShellPrefab", &DamageExplosionEffect::_artilleryShellPrefab)
        .Field("_shellsCount", &DamageExplosionEffect::_shellsCount)
        .Field("_damagePerShell", &DamageExplosionEffect::_damagePerShell)
        .Field("_speed", &DamageExplosionEffect::_speed)
        .Field("_explosionPerShellRadius", &DamageExplosionEffect::_explosionPerShellRadius)
        .Field("_shellScatterDistanceMin", &DamageExplosionEffect::_shellScatterDistanceMin)
        .Field("_shellScatterDistanceMax", &DamageExplosionEffect::_shellScatterDistanceMax)
        .Field("_arcsDuringFlightCount", &DamageExplosionEffect::_arcsDuringFlightCount)
        .Field("_maxAngleDeviation", &DamageExplosionEffect::_maxAngleDeviation)
        .Field("_damageContinuousEffects", &DamageExplosionEffect::_damageContinuousEffects);
}

} // namespace Features::Bullets::Effects
