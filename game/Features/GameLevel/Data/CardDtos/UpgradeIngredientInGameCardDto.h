#pragma once
#include "Features/GameLevel/Data/CardDtos/AIngredientInGameCardDto.h"
#include "engine/Objects/Ref.h"

#include <string>

namespace Features::Towers::Components {
class Tower;
}

namespace Features::GameLevel::Data::CardDtos {

using TowerRef = Engine::Ref<Features::Towers::Components::Tower>;

/// Upgrades the ingredient on a tower; carries the item of the level the upgrade leads to.
class UpgradeIngredientInGameCardDto final : public AIngredientInGameCardDto {
  public:
    UpgradeIngredientInGameCardDto(Ingredients::InGameIngredientLevelsSettingsItem ingredientLevelsSettingsItem,
                                   TowerRef tower, CardViewPrefab defaultIngredientCardViewPrefab,
                                   std::string ingredientStringId)
        : AIngredientInGameCardDto(std::move(ingredientLevelsSettingsItem), std::move(ingredientStringId),
                                   std::move(defaultIngredientCardViewPrefab)),
          _tower(tower) {}

    const TowerRef& Tower() const { return _tower; }

    Cards::CardKind Kind() const override { return Cards::CardKind::UpgradeIngredient; }
    /// The level of the ingredient on the tower now (0 once the tower or ingredient is gone).
    int CurrentCardLevel() const override;
    bool ShowAsNew() const override { return false; }

  private:
    TowerRef _tower;
};

} // namespace Features::GameLevel::Data::CardDtos
