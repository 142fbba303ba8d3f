/*
 * Reads the ingredient's level from the live tower on each call, so the answer follows the tower
 * and not the item the card carries.
 */
#include "Features/GameLevel/Data/CardDtos/UpgradeIngredientInGameCardDto.h"

#include "Features/Towers/Components/Tower.h"

namespace Features::GameLevel::Data::CardDtos {

int UpgradeIngredientInGameCardDto::CurrentCardLevel() const {
    const Features::Towers::Components::Tower* tower = _tower.TryGet();
    const auto* info = tower ? tower->TowerInfo() : nullptr;
    return info && info->IngredientInfo() ? info->IngredientInfo()->Level() : 0;
}

} // namespace Features::GameLevel::Data::CardDtos
