/*
 * Holds the authored numbers of one artillery mode and hands out the continuous effects due for a
 * given shot. Values arrive either through the constructor or through the fields registered in
 * Describe, and afterwards the getters return them as stored, with no range checks here.
 * GetDamageContinuousEffects is the one method that computes something, going through a holder of
 * shared records that is filled from the authored list.
 */
#include "Features/Towers/Components/AttackComponents/ArtilleryModeSettings.h"

#include "Features/AreaEffects/Components/AAreaEffectComponent.h"
#include "Features/Bots/MainComponents/ABot.h"
#include "Features/Bullets/Components/ArtilleryShell.h"

#include <utility>

namespace Features::Towers::Components::AttackComponents {

// Takes Values by value so that the id and the effect list can be moved instead of copied.
// _sharedEffects is not set here: it starts empty and depends on _damageContinuousEffects alone.
ArtilleryModeSettings::ArtilleryModeSettings(Values values)
    : _modeId(std::move(values.modeId)), _shellPrefab(values.shellPrefab), _attackCooldown(values.attackCooldown),
      _damage(values.damage), _bulletSpeed(values.bulletSpeed), _shellsPerSalvo(values.shellsPerSalvo),
      _missRadius(values.missRadius), _timeBetweenShells(values.timeBetweenShells),
      _explosionRadius(values.explosionRadius), _spawnAreaOnDestroyPrefab(values.spawnAreaOnDestroyPrefab),
      _spawnBotOnExplosionPrefab(values.spawnBotOnExplosionPrefab), _areaEffectLifeTime(values.areaEffectLifeTime),
      _damageContinuousEffects(std::move(values.damageContinuousEffects)) {}

// Turns the authored records into shared ones first, then lets EffectsForShot choose by shot
// number, so the returned pointers can be held by a shell independently of this list.
ArtilleryModeSettings::ContinuousEffects ArtilleryModeSettings::GetDamageContinuousEffects(int shotNumber) const {
    return Bullets::Effects::EffectsForShot(_sharedEffects.Of(_damageContinuousEffects), shotNumber);
}

// Ties each content name to its member. A new authored value needs an entry here as well as in
// Values and the constructor; _sharedEffects is left out because it is derived.
void ArtilleryModeSettings::Describe(Engine::FieldList<ArtilleryModeSettings>& fields) {
    fields.Field("_modeId", &ArtilleryModeSettings::_modeId)
        .Field("_shellPrefab", &ArtilleryModeSettings::_shellPrefab)
        .Field("_attackCooldown", &ArtilleryModeSettings::_attackCooldown)
        .Field("_damage", &ArtilleryModeSettings::_damage)
        .Field("_bulletSpeed", &ArtilleryModeSettings::_bulletSpeed)
        .Field("_shellsPerSalvo", &ArtilleryModeSettings::_shellsPerSalvo)
        .Field("_missRadius", &ArtilleryModeSettings::_missRadius)
        .Field("_timeBetweenShells", &ArtilleryModeSettings::_timeBetweenShells)
        .Field("_explosionRadius", &ArtilleryModeSettings::_explosionRadius)
        .Field("_spawnAreaOnDestroyPrefab", &ArtilleryModeSettings::_spawnAreaOnDestroyPrefab)
        .Field("_spawnBotOnExplosionPrefab", &ArtilleryModeSettings::_spawnBotOnExplosionPrefab)
        .Field("_areaEffectLifeTime", &ArtilleryModeSettings::_areaEffectLifeTime)
        .Field("_damageContinuousEffects", &ArtilleryModeSettings::_damageContinuousEffects);
}

} // namespace Features::Towers::Components::AttackComponents
