/*
 * Holds the numbers for one way of firing laser beams and picks the continuous effects for a given
 * shot. The members are filled either from a Values record built in code or through the names
 * bound in Describe, and the getters then hand them out unchanged.
 */
#include "Features/Towers/Components/AttackComponents/LaserModeSettings.h"

#include "Features/Bullets/Components/LaserBeam.h"

#include <utility>

namespace Features::Towers::Components::AttackComponents {

// Numbers are stored as given, without clamping, so code that builds a mode must pass usable ones.
// The effects list is moved out of the by-value parameter.
LaserModeSettings::LaserModeSettings(Values values)
    : _modeId(std::move(values.modeId)), _laserBeamPrefab(values.laserBeamPrefab),
      _attackCooldown(values.attackCooldown), _damage(values.damage), _bulletSpeed(values.bulletSpeed),
      _damageInterval(values.damageInterval), _expansionDuration(values.expansionDuration),
      _holdDuration(values.holdDuration), _contractionDuration(values.contractionDuration), _maxWidth(values.maxWidth),
      _laserLength(values.laserLength), _laserFollowTarget(values.laserFollowTarget),
      _damageContinuousEffects(std::move(values.damageContinuousEffects)) {}

// The authored list goes through _sharedEffects before the shot number selects from it. The result
// points to const records, so a beam can hold an effect but not alter it through that pointer.
LaserModeSettings::ContinuousEffects LaserModeSettings::GetDamageContinuousEffects(int shotNumber) const {
    return Bullets::Effects::EffectsForShot(_sharedEffects.Of(_damageContinuousEffects), shotNumber);
}

// _sharedEffects is left out because it only serves the authored effects list. A new authored
// value needs an entry here as well as in Values and the constructor.
void LaserModeSettings::Describe(Engine::FieldList<LaserModeSettings>& fields) {
    fields.Field("_modeId", &LaserModeSettings::_modeId)
        .Field("_laserBeamPrefab", &LaserModeSettings::_laserBeamPrefab)
        .Field("_attackCooldown", &LaserModeSettings::_attackCooldown)
        .Field("_damage", &LaserModeSettings::_damage)
        .Field("_bulletSpeed", &LaserModeSettings::_bulletSpeed)
        .Field("_damageInterval", &LaserModeSettings::_damageInterval)
        .Field("_expansionDuration", &LaserModeSettings::_expansionDuration)
        .Field("_holdDuration", &LaserModeSettings::_holdDuration)
        .Field("_contractionDuration", &LaserModeSettings::_contractionDuration)
        .Field("_maxWidth", &LaserModeSettings::_maxWidth)
        .Field("_laserLength", &LaserModeSettings::_laserLength)
        .Field("_laserFollowTarget", &LaserModeSettings::_laserFollowTarget)
        .Field("_damageContinuousEffects", &LaserModeSettings::_damageContinuousEffects);
}

} // namespace Features::Towers::Components::AttackComponents
