/*
 * Answers the card questions that depend only on an ingredient level's item by forwarding them to
 * the item, which the record holds by value. The type's id and the default view come in separately
 * through the constructor, since the item carries neither. Kind, CurrentCardLevel and ShowAsNew
 * stay pure here, so a derived record has to supply them before it can be created.
 */
#pragma once
#include "Features/GameLevel/Data/Cards/AInGameCardViewDto.h"
#include "Features/GameLevel/Data/Ingredients/InGameIngredientLevelsSettingsItem.h"

#include <string>

namespace Features::GameLevel::Data::CardDtos {

/// What the two ingredient cards share: an ingredient level's item, which the card shows, and
/// the type's default card view.
class AIngredientInGameCardDto : public Cards::AInGameCardViewDto {
  public:
    const Ingredients::InGameIngredientLevelsSettingsItem& IngredientLevelsSettingsItem() const {
        return _ingredientLevelsSettingsItem;
    }
    const Engine::Ref<Engine::Prefab>& IngredientPrefab() const {
        return _ingredientLevelsSettingsItem.IngredientPrefab();
    }

    const std::string& ItemStringId() const override { return _ingredientStringId; }
    Engine::Ref<Engine::Sprite> InCardIcon() const override { return _ingredientLevelsSettingsItem.InCardIcon(); }
    Engine::Ref<Engine::Sprite> InGameImage() const override { return _ingredientLevelsSettingsItem.InGameImage(); }
    Engine::Ref<Engine::Prefab> InCardVisualObjectPrefab() const override {
        return _ingredientLevelsSettingsItem.InCardVisualObjectPrefab();
    }
    const std::string& Description() const override { return _ingredientLevelsSettingsItem.Description(); }
    const std::string& Name() const override { return _ingredientLevelsSettingsItem.Name(); }
    /// The level's own view when it is live, else the stored default.
    CardViewPrefab GetCardViewPrefab() const override {
        // The reference is tested by its conversion to bool, so a view that was set but has since
        // been destroyed also gives way to the default.
        return _ingredientLevelsSettingsItem.IngredientCardViewPrefab()
                   ? _ingredientLevelsSettingsItem.IngredientCardViewPrefab()
                   : _defaultIngredientCardViewPrefab;
    }

  protected:
    // Protected, so only a derived record can be built. The arguments are taken by value and moved
    // into the members, which spares a second copy of the item's strings.
    AIngredientInGameCardDto(Ingredients::InGameIngredientLevelsSettingsItem ingredientLevelsSettingsItem,
                             std::string ingredientStringId, CardViewPrefab defaultIngredientCardViewPrefab)
        : _ingredientLevelsSettingsItem(std::move(ingredientLevelsSettingsItem)),
          _ingredientStringId(std::move(ingredientStringId)),
          _defaultIngredientCardViewPrefab(std::move(defaultIngredientCardViewPrefab)) {}

  private:
    Ingredients::InGameIngredientLevelsSettingsItem _ingredientLevelsSettingsItem;
    std::string _ingredientStringId;
    CardViewPrefab _defaultIngredientCardViewPrefab;
};

} // namespace Features::GameLevel::Data::CardDtos
