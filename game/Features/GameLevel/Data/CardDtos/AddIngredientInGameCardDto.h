#pragma once
#include "Features/GameLevel/Data/Cards/AInGameCardViewDto.h"
#include "Features/GameLevel/Data/Ingredients/InGameIngredientLevelsSettingsItem.h"

#include <string>

namespace Features::GameLevel::Data::CardDtos {

/// Adds a new ingredient to the tower the player taps next; carries the type's level-1 item.
class AddIngredientInGameCardDto final : public Cards::AInGameCardViewDto {
  public:
    AddIngredientInGameCardDto(Ingredients::InGameIngredientLevelsSettingsItem ingredientLevelsSettingsItem,
                               std::string ingredientStringId, CardViewPrefab defaultIngredientCardViewPrefab,
                               bool showAsNew)
        : _ingredientLevelsSettingsItem(std::move(ingredientLevelsSettingsItem)),
          _ingredientStringId(std::move(ingredientStringId)),
          _defaultIngredientCardViewPrefab(std::move(defaultIngredientCardViewPrefab)), _showAsNew(showAsNew) {}

    const Ingredients::InGameIngredientLevelsSettingsItem& IngredientLevelsSettingsItem() const {
        return _ingredientLevelsSettingsItem;
    }
    const Engine::Ref<Engine::Prefab>& IngredientPrefab() const {
        return _ingredientLevelsSettingsItem.IngredientPrefab();
    }

    const std::string& ItemStringId() const override { return _ingredientStringId; }
    int CurrentCardLevel() const override { return 0; }
    Engine::Ref<Engine::Sprite> InCardIcon() const override { return _ingredientLevelsSettingsItem.InCardIcon(); }
    Engine::Ref<Engine::Sprite> InGameImage() const override { return _ingredientLevelsSettingsItem.InGameImage(); }
    Engine::Ref<Engine::Prefab> InCardVisualObjectPrefab() const override {
        return _ingredientLevelsSettingsItem.InCardVisualObjectPrefab();
    }
    const std::string& Description() const override { return _ingredientLevelsSettingsItem.Description(); }
    const std::string& Name() const override { return _ingredientLevelsSettingsItem.Name(); }
    bool ShowAsNew() const override { return _showAsNew; }
    /// The level's own view when it is live, else the stored default.
    CardViewPrefab GetCardViewPrefab() const override {
        return _ingredientLevelsSettingsItem.IngredientCardViewPrefab()
                   ? _ingredientLevelsSettingsItem.IngredientCardViewPrefab()
                   : _defaultIngredientCardViewPrefab;
    }

  private:
    Ingredients::InGameIngredientLevelsSettingsItem _ingredientLevelsSettingsItem;
    std::string _ingredientStringId;
    CardViewPrefab _defaultIngredientCardViewPrefab;
    bool _showAsNew;
};

} // namespace Features::GameLevel::Data::CardDtos
