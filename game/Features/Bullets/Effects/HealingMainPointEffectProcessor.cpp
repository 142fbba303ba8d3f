/*
 * Turns the damage of a hit into healing for the main point. Effects are filtered when added, so
 * Heal can use each stored share without checking it again.
 */
#include "Features/Bullets/Effects/HealingMainPointEffectProcessor.h"

#include "Features/MainPoints/AMainPoint.h"
#include "engine/Runtime/Runtime.h"

#include <utility>

namespace Features::Bullets::Effects {

void HealingMainPointEffectProcessor::AddEffect(Effect effect) {
    if (effect && effect->HealPercentageFromDamage() > 0.0f) {
        _effects.push_back(std::move(effect));
    }
}

void HealingMainPointEffectProcessor::AddEffects(const List& effects) {
    for (const Effect& effect : effects) {
        AddEffect(effect);
    }
}

MainPoints::AMainPoint* HealingMainPointEffectProcessor::TryFindMainPoint() {
    return Engine::Runtime::Instance().FindObjectOfType<MainPoints::AMainPoint>();
}

void HealingMainPointEffectProcessor::Heal(float damage, float factor) const {
    if (!(damage > 0.0f) || _effects.empty()) {
        return;
    }
    // Looked up anew for each heal, so no pointer to a main point is held between hits.
    MainPoints::AMainPoint* mainPoint = TryFindMainPoint();
    if (!mainPoint) {
        return;
    }
    for (const Effect& effect : _effects) {
        // With a share of 0.15 and 40 damage, factor 1 heals 6 and factor 2 heals 12. Several
        // effects heal one after another.
        mainPoint->Heal(effect->HealPercentageFromDamage() * damage * factor);
    }
}

} // namespace Features::Bullets::Effects
