#pragma once
// A bot's health bar and floating numbers. The bar shows the health fraction and, with
// `_hideHealthBarWhenFull`, hides while health is full. Hits that come close together are
// summed and shown as one damage number DAMAGE_ACCUMULATION_TIME seconds of game time after the
// last of them (the wait stands still while the game is paused); the bot's death shows the
// pending sum at once. Numbers are created at the scene root where this display stands, so they
// finish their animation after the bot is gone. Without a damage template nothing is summed or
// shown; without an experience template no experience is shown.
#include "Features/Bots/UiComponents/ABotStatsUiComponent.h"
#include "Features/Bots/UiComponents/DamageUiComponent.h"
#include "Features/Bots/UiComponents/ExpUiComponent.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"
#include "engine/Routines/Routine.h"
#include "engine/UI/Slider.h"

namespace Features::Bots::UiComponents {

class DefaultBotStatsUiComponent : public ABotStatsUiComponent {
public:
    static constexpr float DAMAGE_ACCUMULATION_TIME = 0.2f;

    void UpdateHealth(float healthPercentage) override;
    void ShowDamage(float damage) override;
    void ShowExp(float exp) override;
    void ForceShowAccumulatedDamage() override;

    void OnDestroy() override;

    float AccumulatedDamage() const { return _accumulatedDamage; }

    /// For displays built in code; content sets these through the template.
    void SetHealthBar(Engine::Ref<Engine::Slider> healthBar, bool hideWhenFull) {
        _healthBar = healthBar;
        _hideHealthBarWhenFull = hideWhenFull;
    }
    void SetNumberPrefabs(Engine::PrefabRef<DamageUiComponent> damage, Engine::PrefabRef<ExpUiComponent> exp) {
        _damageUiComponentPrefab = damage;
        _expUiComponentPrefab = exp;
    }

    static void Describe(Engine::FieldList<DefaultBotStatsUiComponent>& fields) {
        fields.Field("_healthBar", &DefaultBotStatsUiComponent::_healthBar)
            .Field("_hideHealthBarWhenFull", &DefaultBotStatsUiComponent::_hideHealthBarWhenFull)
            .Field("_damageUiComponentPrefab", &DefaultBotStatsUiComponent::_damageUiComponentPrefab)
            .Field("_expUiComponentPrefab", &DefaultBotStatsUiComponent::_expUiComponentPrefab)
            .Field("_damageUiComponentParent", &DefaultBotStatsUiComponent::_damageUiComponentParent);
    }

private:
    Engine::Routine ShowAccumulatedDamageLater();
    void StopPendingDisplay();
    void ShowDamageNumber(float damage);

    Engine::Ref<Engine::Slider> _healthBar;
    bool _hideHealthBarWhenFull = true;
    Engine::PrefabRef<DamageUiComponent> _damageUiComponentPrefab;
    Engine::PrefabRef<ExpUiComponent> _expUiComponentPrefab;
    Engine::Ref<Engine::Transform> _damageUiComponentParent; // authored, not read
    float _accumulatedDamage = 0.0f;
    Engine::Coroutine _damageAccumulationCoroutine;
};

} // namespace Features::Bots::UiComponents
