#pragma once
#include "Features/Bots/UiComponents/ATextValueUiComponent.h"

namespace Features::Bots::UiComponents {

/// A floating damage number, "-{value}", drawn at the in-scene text order.
class DamageUiComponent : public ATextValueUiComponent {
public:
    void ShowValue(float value) override;

    static void Describe(Engine::FieldList<DamageUiComponent>& fields) { fields.Inherit<ATextValueUiComponent>(); }
};

} // namespace Features::Bots::UiComponents
