/*
 * Runs a base stat through its modifiers in three passes over the list, one per kind, and sends a
 * damage result on to the critical rolls. Applies selects the modifiers, Step does the arithmetic
 * and Guarded drops a result that is NaN. Null entries in either list are skipped.
 */
#include "Features/Towers/Stats/StatCalculator.h"

#include "Features/MainPoints/MainPoint.h"
#include "engine/Math/Random.h"
#include "engine/Runtime/Runtime.h"

#include <cmath>

namespace Features::Towers::Stats {

namespace {

bool Applies(const TowerStatModifier& modifier, StatType statType, float mainPointHealthFraction) {
    if (modifier.Data().StatType() != statType) {
        return false;
    }
    // The threshold itself counts: at 0.5 a fraction of 0.5 applies and 0.51 does not.
    return !modifier.CheckMainPointHealth() ||
           mainPointHealthFraction <= modifier.MainPointHealthPercentageBelowToApplyModifier();
}

float Step(float value, ModifierType type, float modifierValue) {
    switch (type) {
    case ModifierType::Additive:
        return value + modifierValue;
    case ModifierType::Multiplicative:
        return value * modifierValue;
    case ModifierType::Percentage:
        return value * (1.0f + modifierValue);
    }
    // Reached only with a type outside the three named values, which then changes nothing.
    return value;
}

/// `next` unless it is NaN: a step that makes no number leaves the value as it was.
float Guarded(float value, float next) {
    return std::isnan(next) ? value : next;
}

} // namespace

float StatCalculator::CalcFinalStat(float baseStat, StatType statType, const TowerStatModifierList& modifiers,
                                    const CritDamageModifierList& critDamageModifiers) {
    return CalcFinalStat(baseStat, statType, modifiers, critDamageModifiers, MainPointHealthFraction());
}

float StatCalculator::CalcFinalStat(float baseStat, StatType statType, const TowerStatModifierList& modifiers,
                                    const CritDamageModifierList& critDamageModifiers, float mainPointHealthFraction) {
    // NaN would fail the threshold comparison, whereas 0 passes it for thresholds of 0 and up.
    const float health = std::isnan(mainPointHealthFraction) ? 0.0f : mainPointHealthFraction;
    float value = std::isnan(baseStat) ? 0.0f : baseStat;
    // Base 10 with +5, ×2 and 0.25 gives (10 + 5) × 2 × 1.25 = 37.5. Percentages compound: two of
    // 0.25 give ×1.5625, not ×1.5.
    for (const ModifierType kind : {ModifierType::Additive, ModifierType::Multiplicative, ModifierType::Percentage}) {
        for (const TowerStatModifierPtr& modifier : modifiers) {
            if (modifier && modifier->Data().Type() == kind && Applies(*modifier, statType, health)) {
                value = Guarded(value, Step(value, kind, modifier->Data().Value()));
            }
        }
    }
    if (statType == StatType::Damage) {
        value = CalcFinalCritDamage(value, critDamageModifiers);
    }
    return value;
}

float StatCalculator::CalcFinalCritDamage(float baseDamage, const CritDamageModifierList& critDamageModifiers) {
    float value = std::isnan(baseDamage) ? 0.0f : baseDamage;
    for (const CritDamageModifierPtr& modifier : critDamageModifiers) {
        if (!modifier) {
            continue;
        }
        // Every modifier draws, hit or not, so the draw order does not depend on the outcome.
        const float roll = Engine::Random::value();
        // The comparison is strict, so a chance of 0 does not hit even on a roll of 0. Hits
        // compound: two at 1.5 turn 10 into 22.5.
        if (roll < modifier->Data().CritChance()) {
            value = Guarded(value, value * modifier->Data().CritMultiplier());
        }
    }
    return value;
}

float StatCalculator::MainPointHealthFraction() {
    const auto* mainPoint = Engine::FindObjectOfType<MainPoints::MainPoint>();
    if (!mainPoint) {
        return 0.0f;
    }
    const float fraction = mainPoint->CurrentHealthPercentage();
    return std::isnan(fraction) ? 0.0f : fraction;
}

} // namespace Features::Towers::Stats
