#include "Features/Bullets/Effects/DamageContinuousEffectProcessor.h"

#include <utility>

namespace Features::Bullets::Effects {

void DamageContinuousEffectProcessor::AddEffect(Effect effect) {
    if (effect) {
        _effects.push_back(std::move(effect));
    }
}

void DamageContinuousEffectProcessor::AddEffects(const List& effects) {
    for (const Effect& effect : effects) {
        AddEffect(effect);
    }
}

void DamageContinuousEffectProcessor::ApplyEffects(const Engine::Ref<Bots::Shared::ABattleObject>& target) const {
    for (const Effect& effect : _effects) {
        // An effect may end the target (a death explosion); stop once it is gone.
        Bots::Shared::ABattleObject* object = target.TryGet();
        if (!object) {
            return;
        }
        object->AddEffect(effect);
    }
}

} // namespace Features::Bullets::Effects
