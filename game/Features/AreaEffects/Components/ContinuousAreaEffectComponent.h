#pragma once
// A zone that, every interval of game time, gives each object inside it every configured effect
// over time that the object does not already carry. Running effects are not refreshed: an effect
// comes back at the first application after it ended. Entering or leaving does nothing at once,
// so an object that crosses the zone between two applications gets nothing, and one that leaves
// keeps its effects until they end. An interval of 0 or less never applies anything.
#include <vector>

#include "Features/AreaEffects/Components/AAreaEffectComponent.h"
#include "Features/Bullets/Effects/DamageContinuousEffect.h"
#include "Features/Bullets/Effects/SharedRecords.h"
#include "engine/Assets/FieldList.h"
#include "engine/Routines/Routine.h"

namespace Features::AreaEffects::Components {

class ContinuousAreaEffectComponent : public AAreaEffectComponent {
public:
    using Effect = Features::Bullets::Effects::DamageContinuousEffect;

    float EffectApplicationInterval() const { return _effectApplicationInterval; }
    /// For zones built in code; content sets these through the template.
    void SetEffectApplicationInterval(float seconds) { _effectApplicationInterval = seconds; }
    void SetEffectsToApply(std::vector<Effect> effects);

    static void Describe(Engine::FieldList<ContinuousAreaEffectComponent>& fields);

protected:
    void OnEffectStart() override;
    void OnEffectStop() override;
    void OnTargetEnterZone(const Engine::Ref<BattleObject>&) override {}
    void OnTargetExitZone(const Engine::Ref<BattleObject>&) override {}

private:
    Engine::Routine ApplicationLoop();
    void ApplyEffects(const Engine::Ref<BattleObject>& target);

    std::vector<Effect> _effectsToApply;
    float _effectApplicationInterval = 0.5f;
    Engine::Coroutine _continuousEffectCoroutine;
    // One shared copy per authored record, so every object carries the same effect objects.
    Features::Bullets::Effects::SharedRecords<Effect> _sharedEffects;
};

} // namespace Features::AreaEffects::Components
