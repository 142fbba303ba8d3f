#pragma once
#include "Features/Bots/UiComponents/ATextValueUiComponent.h"

namespace Features::Bots::UiComponents {

/// A floating experience number, "+{value}$"; keeps the template's draw order.
class ExpUiComponent : public ATextValueUiComponent {
public:
    void ShowValue(float value) override;

    static void Describe(Engine::FieldList<ExpUiComponent>& fields) { fields.Inherit<ATextValueUiComponent>(); }
};

} // namespace Features::Bots::UiComponents
