#pragma once
#include "Features/GameLevel/Components/AInGameCardViewComponent.h"
#include "engine/Assets/FieldList.h"

namespace Features::GameLevel::Components {

/// The card view of build-tower cards; it behaves exactly as its base and exists so that a
/// template can tell tower cards apart by their root component.
class NewTowerInGameCardViewComponent final : public AInGameCardViewComponent {
  public:
    void SetData(CardViewDtoPtr cardViewDto) override { AInGameCardViewComponent::SetData(std::move(cardViewDto)); }
    void OnButtonClick() override { AInGameCardViewComponent::OnButtonClick(); }

    static void Describe(Engine::FieldList<NewTowerInGameCardViewComponent>& fields) {
        fields.Inherit<AInGameCardViewComponent>();
    }
};

} // namespace Features::GameLevel::Components
