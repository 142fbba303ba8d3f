/*
 * Applies the configured effects to the objects in the zone from a repeating coroutine.
 * OnEffectStart launches the loop and OnEffectStop ends it. Each round waits, prunes dead targets
 * through the base class and then offers every effect to each remaining target.
 */
#include "Features/AreaEffects/Components/ContinuousAreaEffectComponent.h"

#include <utility>


namespace Features::AreaEffects::Components {

void ContinuousAreaEffectComponent::SetEffectsToApply(std::vector<Effect> effects) {
    _effectsToApply = std::move(effects);
    // The shared copies stem from the previous list, so they are dropped along with it.
    _sharedEffects.Reset();
}

void ContinuousAreaEffectComponent::Describe(Engine::FieldList<ContinuousAreaEffectComponent>& fields) {
    fields.Inherit<AAreaEffectComponent>()
        .Field("_effectsToApply", &ContinuousAreaEffectComponent::_effectsToApply)
        .Field("_effectApplicationInterval", &ContinuousAreaEffectComponent::_effectApplicationInterval);
}

void ContinuousAreaEffectComponent::OnEffectStart() {
    // The interval is tested once, at the start, so a zone started with 0 stays idle even if a
    // positive interval is set later.
    if (_effectApplicationInterval > 0.0f && !_continuousEffectCoroutine.IsRunning()) {
        _continuousEffectCoroutine = StartCoroutine(ApplicationLoop());
    }
}

void ContinuousAreaEffectComponent::OnEffectStop() {
    if (_continuousEffectCoroutine.IsSet()) {
        StopCoroutine(_continuousEffectCoroutine);
        _continuousEffectCoroutine = {};
    }
}

Engine::Routine ContinuousAreaEffectComponent::ApplicationLoop() {
    while (true) {
        // Waiting comes first, so a new zone applies nothing until one full interval has passed.
        // The interval is read again each round.
        co_await Engine::WaitForSeconds{_effectApplicationInterval};
        CleanupDeadTargets();
        // Over a copy: applying an effect may kill a target, and its death may change the list.
        const TargetList targets = TargetsInZone();
        for (const auto& target : targets) {
            ApplyEffects(target);
        }
    }
}

void ContinuousAreaEffectComponent::ApplyEffects(const Engine::Ref<BattleObject>& target) {
    for (const auto& effect : _sharedEffects.Of(_effectsToApply)) {
        BattleObject* object = target.TryGet();
        // Checked before each effect, since the previous one may have killed the target.
        if (object == nullptr || !object->IsAlive()) {
            return;
        }
        if (effect && !object->HasEffect(effect->EffectStringId())) {
            object->AddEffect(effect);
        }
    }
}

} // namespace Features::AreaEffects::Components
