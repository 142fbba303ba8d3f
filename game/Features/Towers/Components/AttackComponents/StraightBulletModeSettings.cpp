/*
 * Holds the numbers for one way of firing straight bullets, including burst shape and homing, and
 * selects the continuous effects for a given shot. Values come either from the constructor's
 * record or through the names bound in Describe. The attack component copies a whole mode into
 * each burst, so a burst under way keeps the settings it started with.
 */
#include "Features/Towers/Components/AttackComponents/StraightBulletModeSettings.h"

#include "Features/Bullets/Components/StraightBullet.h"

namespace Features::Towers::Components::AttackComponents {

// Nothing is range-checked here: a row or bullet count of zero or less is kept, and the firing
// loops then simply do not run. The string and the effects list are moved from the parameter,
// which is the constructor's own copy.
StraightBulletModeSettings::StraightBulletModeSettings(Values values)
    : _modeId(std::move(values.modeId)), _bulletPrefab(values.bulletPrefab), _attackCooldown(values.attackCooldown),
      _damage(values.damage), _bulletSpeed(values.bulletSpeed),
      _usePositionPredictorIfPossible(values.usePositionPredictorIfPossible), _bulletsPerRow(values.bulletsPerRow),
      _rowsPerBurst(values.rowsPerBurst), _timeBetweenRows(values.timeBetweenRows),
      _bulletSpacing(values.bulletSpacing), _bulletFollowTarget(values.bulletFollowTarget),
      _bulletFollowTargetRate(values.bulletFollowTargetRate),
      _damageContinuousEffects(std::move(values.damageContinuousEffects)) {}

StraightBulletModeSettings::ContinuousEffects
StraightBulletModeSettings::GetDamageContinuousEffects(int shotNumber) const {
    // Selection happens on each call, so bullets fired under different shot numbers can carry
    // different effects from the same authored list.
    return Bullets::Effects::EffectsForShot(_sharedEffects.Of(_damageContinuousEffects), shotNumber);
}

// Each quoted name ties stored content to a member, so renaming a member should leave its string
// alone. The _sharedEffects helper is not authored data and has no entry.
void StraightBulletModeSettings::Describe(Engine::FieldList<StraightBulletModeSettings>& fields) {
    fields.Field("_modeId", &StraightBulletModeSettings::_modeId)
        .Field("_bulletPrefab", &StraightBulletModeSettings::_bulletPrefab)
        .Field("_attackCooldown", &StraightBulletModeSettings::_attackCooldown)
        .Field("_damage", &StraightBulletModeSettings::_damage)
        .Field("_bulletSpeed", &StraightBulletModeSettings::_bulletSpeed)
        .Field("_usePositionPredictorIfPossible", &StraightBulletModeSettings::_usePositionPredictorIfPossible)
        .Field("_bulletsPerRow", &StraightBulletModeSettings::_bulletsPerRow)
        .Field("_rowsPerBurst", &StraightBulletModeSettings::_rowsPerBurst)
        .Field("_timeBetweenRows", &StraightBulletModeSettings::_timeBetweenRows)
        .Field("_bulletSpacing", &StraightBulletModeSettings::_bulletSpacing)
        .Field("_bulletFollowTarget", &StraightBulletModeSettings::_bulletFollowTarget)
        .Field("_bulletFollowTargetRate", &StraightBulletModeSettings::_bulletFollowTargetRate)
        .Field("_damageContinuousEffects", &StraightBulletModeSettings::_damageContinuousEffects);
}

} // namespace Features::Towers::Components::AttackComponents
