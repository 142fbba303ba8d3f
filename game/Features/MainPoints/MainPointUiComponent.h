#pragma once
#include "Core/Services/Text/TextMask.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/UI/Slider.h"

namespace Features::MainPoints {

/// The main point's health bar and health text; either may be missing.
class MainPointUiComponent : public Engine::Behaviour {
public:
    /// The bar shows the fraction; the text mask gets the current and the full health as whole
    /// numbers, in that order.
    void UpdateHealth(float healthPercentage, float currentHealth, float maxHealth);

    /// For views built in code; content assigns them through the template.
    void SetHealthBar(Engine::Ref<Engine::Slider> healthBar) { _healthBar = healthBar; }
    void SetHealthTextMask(Engine::Ref<Core::Services::Text::TextMask> textMask) { _healthTextMask = textMask; }

    static void Describe(Engine::FieldList<MainPointUiComponent>& fields) {
        fields.Field("_healthBar", &MainPointUiComponent::_healthBar)
            .Field("_healthTextMask", &MainPointUiComponent::_healthTextMask);
    }

private:
    Engine::Ref<Engine::Slider> _healthBar;
    Engine::Ref<Core::Services::Text::TextMask> _healthTextMask;
};

} // namespace Features::MainPoints
