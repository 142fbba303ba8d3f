#pragma once
#include "Features/GameLevel/Components/AInGameCardViewComponent.h"
#include "engine/Assets/FieldList.h"

namespace Features::GameLevel::Components {

/// The card view of most cards; it behaves exactly as its base.
class DefaultInGameCardViewComponent final : public AInGameCardViewComponent {
  public:
    void OnButtonClick() override { AInGameCardViewComponent::OnButtonClick(); }

    static void Describe(Engine::FieldList<DefaultInGameCardViewComponent>& fields) {
        fields.Inherit<AInGameCardViewComponent>();
    }
};

} // namespace Features::GameLevel::Components
