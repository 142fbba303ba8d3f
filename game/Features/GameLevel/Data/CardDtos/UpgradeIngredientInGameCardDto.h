#pragma once
#include "Features/GameLevel/Data/Cards/AInGameCardViewDto.h"
#include "Features/GameLevel/Data/Ingredients/InGameIngredientLevelsSettingsItem.h"
#include "engine/Objects/Ref.h"

#include <string>

namespace Features::Towers::Components {
class Tower;
}

namespace Features::GameLevel::Data::CardDtos {

using TowerRef = Engine::Ref<Features::Towers::Components::Tower>;

/// Upgrades the ingredient on a tower; carries the item of the level the upgrade leads to.
class UpgradeIngredientInGameCardDto final : public Cards::AInGameCardViewDto {
  public:
    UpgradeIngredientInGameCardDto(Ingredients::InGameIngredientLevelsSettingsItem ingredientLevelsSettingsItem,
                                   TowerRef tower, CardViewPrefab defaultIngredientCardViewPrefab,
                                   std::string ingredientStringId)
        : _ingredientLevelsSettingsItem(std::move(ingredientLevelsSettingsItem)), _tower(tower),
          _defaultIngredientCardViewPrefab(std::move(defaultIngredientCardViewPrefab)),
          _ingredientStringId(std::move(ingredientStringId)) {}

    const Ingredients::InGameIngredientLevelsSettingsItem& IngredientLevelsSettingsItem() const {
        return _ingredientLevelsSettingsItem;
    }
    const Engine::Ref<Engine::Prefab>& IngredientPrefab() const {
        return _ingredientLevelsSettingsItem.IngredientPrefab();
    }
    const TowerRef& Tower() const { return _tower; }

    const std::string& ItemStringId() const override { return _ingredientStringId; }
    /// The level of the ingredient on the tower now (0 once the tower or ingredient is gone).
    int CurrentCardLevel() const override;
    Engine::Ref<Engine::Sprite> InCardIcon() const override { return _ingredientLevelsSettingsItem.InCardIcon(); }
    Engine::Ref<Engine::Sprite> InGameImage() const override { return _ingredientLevelsSettingsItem.InGameImage(); }
    Engine::Ref<Engine::Prefab> InCardVisualObjectPrefab() const override {
        return _ingredientLevelsSettingsItem.InCardVisualObjectPrefab();
    }
    const std::string& Description() const override { return _ingredientLevelsSettingsItem.Description(); }
    const std::string& Name() const override { return _ingredientLevelsSettingsItem.Name(); }
    bool ShowAsNew() const override { return false; }
    CardViewPrefab GetCardViewPrefab() const override {
        return _ingredientLevelsSettingsItem.IngredientCardViewPrefab()
                   ? _ingredientLevelsSettingsItem.IngredientCardViewPrefab()
                   : _defaultIngredientCardViewPrefab;
    }

  private:
    Ingredients::InGameIngredientLevelsSettingsItem _ingredientLevelsSettingsItem;
    TowerRef _tower;
    CardViewPrefab _defaultIngredientCardViewPrefab;
    std::string _ingredientStringId;
};

} // namespace Features::GameLevel::Data::CardDtos
