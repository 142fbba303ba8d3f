/*
 * A thin record over the shared ingredient card: it fixes the kind and the level and keeps the
 * flag given at construction, while the base answers the rest from the item.
 */
#pragma once
#include "Features/GameLevel/Data/CardDtos/AIngredientInGameCardDto.h"

#include <string>

namespace Features::GameLevel::Data::CardDtos {

/// Adds a new ingredient to the tower the player taps next; carries the type's level-1 item.
class AddIngredientInGameCardDto final : public AIngredientInGameCardDto {
  public:
    AddIngredientInGameCardDto(Ingredients::InGameIngredientLevelsSettingsItem ingredientLevelsSettingsItem,
                               std::string ingredientStringId, CardViewPrefab defaultIngredientCardViewPrefab,
                               bool showAsNew)
        : AIngredientInGameCardDto(std::move(ingredientLevelsSettingsItem), std::move(ingredientStringId),
                                   std::move(defaultIngredientCardViewPrefab)),
          _showAsNew(showAsNew) {}

    Cards::CardKind Kind() const override { return Cards::CardKind::AddIngredient; }
    // Nothing has been reached yet, so this is 0 although the carried item is the one of level 1.
    int CurrentCardLevel() const override { return 0; }
    bool ShowAsNew() const override { return _showAsNew; }

  private:
    bool _showAsNew;
};

} // namespace Features::GameLevel::Data::CardDtos
