/*
 * Keeps the modifiers, crit damage modifiers and effects now acting on a tower in three lists,
 * which Tower fills from the placed ingredient. Final values are not stored but worked out from
 * the lists on request, so an added or removed entry counts from the next call.
 */
#include "Features/Towers/Components/TowerStatsComponent.h"

#include "Features/Towers/Stats/StatCalculator.h"

#include <algorithm>
#include <utility>

namespace Features::Towers::Components {

namespace {

// Erases one match at most and keeps the order of the rest: taking a out of [a, b, a] leaves [b,
// a].
template <typename List, typename Entry> void RemoveFirst(List& list, const Entry& entry) {
    const auto found = std::find(list.begin(), list.end(), entry);
    if (found != list.end()) {
        list.erase(found);
    }
}

} // namespace

// Null entries are dropped here, so code walking the list meets none.
void TowerStatsComponent::AddModifier(Stats::TowerStatModifierPtr modifier) {
    if (modifier) {
        _appliedModifiers.push_back(std::move(modifier));
    }
}

void TowerStatsComponent::AddCritDamageModifier(Stats::CritDamageModifierPtr modifier) {
    if (modifier) {
        _appliedCritDamageModifiers.push_back(std::move(modifier));
    }
}

void TowerStatsComponent::AddEffect(Bullets::Effects::EffectPtr effect) {
    if (effect) {
        _effects.push_back(std::move(effect));
    }
}

void TowerStatsComponent::RemoveEffect(const Bullets::Effects::EffectPtr& effect) {
    RemoveFirst(_effects, effect);
}

Bullets::Effects::EffectList TowerStatsComponent::GetAllEffects(int shotNumber) const {
    return Bullets::Effects::EffectsForShot(_effects, shotNumber);
}

void TowerStatsComponent::RemoveModifier(const Stats::TowerStatModifierPtr& modifier) {
    RemoveFirst(_appliedModifiers, modifier);
}

void TowerStatsComponent::RemoveCritDamageModifier(const Stats::CritDamageModifierPtr& modifier) {
    RemoveFirst(_appliedCritDamageModifiers, modifier);
}

// Both modifier lists are passed for every statType; the calculator decides which apply.
float TowerStatsComponent::CalcFinalStat(float baseStat, Stats::StatType statType) const {
    return Stats::StatCalculator::CalcFinalStat(baseStat, statType, _appliedModifiers, _appliedCritDamageModifiers);
}

} // namespace Features::Towers::Components
