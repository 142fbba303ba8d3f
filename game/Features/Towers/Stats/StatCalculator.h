#pragma once
// A tower's final numbers from its base values and its modifiers.
//
// The applicable modifiers of the stat act by kind, always in this order whatever the list
// order: every additive one, then every multiplicative one, then every percentage one
// (v × (1 + value)); within a kind in list order. A modifier that checks the main point applies
// only while the main point's health fraction is at or below its threshold; with no main point
// in the scene the fraction counts as 0, so such modifiers apply. Damage then rolls each
// critical modifier once, in list order (one shared random draw each, hits multiply).
//
// The result is not clamped (0 and negative values pass), but it is never NaN: a NaN base
// counts as 0, a NaN health fraction as 0, and a step that would give NaN (a NaN value,
// infinity times zero, opposite infinities) is skipped.
#include "Features/Towers/Stats/CritDamageModifier.h"
#include "Features/Towers/Stats/StatType.h"
#include "Features/Towers/Stats/TowerStatModifier.h"

namespace Features::Towers::Stats {

class StatCalculator {
  public:
    /// The stat with the scene's main point deciding the health-checked modifiers.
    static float CalcFinalStat(float baseStat, StatType statType, const TowerStatModifierList& modifiers,
                               const CritDamageModifierList& critDamageModifiers);
    /// The same with the main point's health fraction given.
    static float CalcFinalStat(float baseStat, StatType statType, const TowerStatModifierList& modifiers,
                               const CritDamageModifierList& critDamageModifiers, float mainPointHealthFraction);
    /// The damage after one roll of every critical modifier.
    static float CalcFinalCritDamage(float baseDamage, const CritDamageModifierList& critDamageModifiers);
    /// Current over initial health of the scene's main point; 0 without one (or for NaN).
    static float MainPointHealthFraction();
};

} // namespace Features::Towers::Stats
