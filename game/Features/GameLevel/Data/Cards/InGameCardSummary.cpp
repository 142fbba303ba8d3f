#include "Features/GameLevel/Data/Cards/InGameCardSummary.h"

#include "Core/Services/Text/NumberText.h"
#include "Features/GameLevel/Data/CardDtos/AddIngredientInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/BuildNewTowerInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/UpgradeIngredientInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/UpgradeTowerInGameCardDto.h"

namespace Features::GameLevel::Data::Cards {

using namespace CardDtos;

std::string_view InGameCardSummary::Kind(const AInGameCardViewDto& card) {
    if (dynamic_cast<const BuildNewTowerInGameCardDto*>(&card)) {
        return "BuildNewTower";
    }
    if (dynamic_cast<const UpgradeTowerInGameCardDto*>(&card)) {
        return "UpgradeTower";
    }
    if (dynamic_cast<const AddIngredientInGameCardDto*>(&card)) {
        return "AddIngredient";
    }
    if (dynamic_cast<const UpgradeIngredientInGameCardDto*>(&card)) {
        return "UpgradeIngredient";
    }
    return "Unknown";
}

std::string InGameCardSummary::Text(const AInGameCardViewDto& card) {
    std::string text = std::string(Kind(card)) + ":" + card.ItemStringId();
    if (const auto* upgrade = dynamic_cast<const UpgradeTowerInGameCardDto*>(&card)) {
        text += ":" + Core::Services::Text::NumberText::Integer(upgrade->TowerLevelsSettingsItem().Level());
    } else if (const auto* ingredient = dynamic_cast<const UpgradeIngredientInGameCardDto*>(&card)) {
        text += ":" + Core::Services::Text::NumberText::Integer(ingredient->IngredientLevelsSettingsItem().Level());
    }
    return text;
}

} // namespace Features::GameLevel::Data::Cards
