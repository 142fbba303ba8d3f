/*
 * Stores the authored numbers of one electric mode and supplies its effect lists in shared form.
 * The constructor or the fields named in Describe fill it, and the getters then return values
 * unchecked. The general effects are filtered by shot number on each request, while the lists for
 * the first and the other links are returned whole by the header's getters, each list having its
 * own shared holder.
 */
#include "Features/Towers/Components/AttackComponents/ElectricModeSettings.h"

#include "Features/AreaEffects/Components/AAreaEffectComponent.h"
#include "Features/Bullets/Components/ElectricChain.h"

#include <utility>

namespace Features::Towers::Components::AttackComponents {

// Moves the id and all three effect lists out of the by-value argument. The three shared holders
// are not touched: they start empty, and each must be used with its own list only.
ElectricModeSettings::ElectricModeSettings(Values values)
    : _modeId(std::move(values.modeId)), _electricChainPrefab(values.electricChainPrefab),
      _attackCooldown(values.attackCooldown), _damage(values.damage), _damageInterval(values.damageInterval),
      _attackDuration(values.attackDuration), _maxTargets(values.maxTargets), _chainRange(values.chainRange),
      _lightningRefreshRate(values.lightningRefreshRate),
      _damageContinuousEffectsOnFirstTarget(std::move(values.damageContinuousEffectsOnFirstTarget)),
      _damageContinuousEffectsOnOtherTargets(std::move(values.damageContinuousEffectsOnOtherTargets)),
      _createAreaOnLastTarget(values.createAreaOnLastTarget),
      _areaEffectForLastTargetPrefab(values.areaEffectForLastTargetPrefab),
      _areaEffectLifeTime(values.areaEffectLifeTime),
      _damageContinuousEffects(std::move(values.damageContinuousEffects)) {}

// Builds a fresh vector for the shot from the shared records, so callers may keep or change the
// vector without affecting this mode.
ElectricModeSettings::ContinuousEffects ElectricModeSettings::GetDamageContinuousEffects(int shotNumber) const {
    return Bullets::Effects::EffectsForShot(_sharedEffects.Of(_damageContinuousEffects), shotNumber);
}

// The strings are the names content uses, so renaming one breaks templates that set it, while
// renaming a member alone does not. The shared holders are not registered since they derive from
// the lists. A field missing here keeps its in-class default when the mode comes from a template.
void ElectricModeSettings::Describe(Engine::FieldList<ElectricModeSettings>& fields) {
    fields.Field("_modeId", &ElectricModeSettings::_modeId)
        .Field("_electricChainPrefab", &ElectricModeSettings::_electricChainPrefab)
        .Field("_attackCooldown", &ElectricModeSettings::_attackCooldown)
        .Field("_damage", &ElectricModeSettings::_damage)
        .Field("_damageInterval", &ElectricModeSettings::_damageInterval)
        .Field("_attackDuration", &ElectricModeSettings::_attackDuration)
        .Field("_maxTargets", &ElectricModeSettings::_maxTargets)
        .Field("_chainRange", &ElectricModeSettings::_chainRange)
        .Field("_lightningRefreshRate", &ElectricModeSettings::_lightningRefreshRate)
        .Field("_damageContinuousEffectsOnFirstTarget", &ElectricModeSettings::_damageContinuousEffectsOnFirstTarget)
        .Field("_damageContinuousEffectsOnOtherTargets", &ElectricModeSettings::_damageContinuousEffectsOnOtherTargets)
        .Field("_createAreaOnLastTarget", &ElectricModeSettings::_createAreaOnLastTarget)
        .Field("_areaEffectForLastTargetPrefab", &ElectricModeSettings::_areaEffectForLastTargetPrefab)
        .Field("_areaEffectLifeTime", &ElectricModeSettings::_areaEffectLifeTime)
        .Field("_damageContinuousEffects", &ElectricModeSettings::_damageContinuousEffects);
}

} // namespace Features::Towers::Components::AttackComponents
