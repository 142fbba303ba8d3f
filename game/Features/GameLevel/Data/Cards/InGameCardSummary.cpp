/*
 * Builds a card's text from its kind, its id and, for upgrades, the level the upgrade leads to.
 * Text takes the first part from Kind and asks LevelReached whether a third part follows.
 */
#include "Features/GameLevel/Data/Cards/InGameCardSummary.h"

#include "Core/Services/Text/NumberText.h"
#include "Features/GameLevel/Data/CardDtos/UpgradeIngredientInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/UpgradeTowerInGameCardDto.h"

#include <optional>

namespace Features::GameLevel::Data::Cards {

using namespace CardDtos;

namespace {

/// The level an upgrade leads to; none for the kinds that bring a new item.
std::optional<int> LevelReached(const AInGameCardViewDto& card) {
    switch (card.Kind()) {
    case CardKind::UpgradeTower:
        // The static cast is unchecked and rests on each kind belonging to exactly one record
        // class. The item's level is the target; CurrentCardLevel would give the level before the
        // upgrade.
        return static_cast<const UpgradeTowerInGameCardDto&>(card).TowerLevelsSettingsItem().Level();
    case CardKind::UpgradeIngredient:
        return static_cast<const UpgradeIngredientInGameCardDto&>(card).IngredientLevelsSettingsItem().Level();
    case CardKind::BuildNewTower:
    case CardKind::AddIngredient:
        break;
    }
    return std::nullopt;
}

} // namespace

std::string_view InGameCardSummary::Kind(const AInGameCardViewDto& card) {
    switch (card.Kind()) {
    case CardKind::BuildNewTower:
        return "BuildNewTower";
    case CardKind::UpgradeTower:
        return "UpgradeTower";
    case CardKind::AddIngredient:
        return "AddIngredient";
    case CardKind::UpgradeIngredient:
        return "UpgradeIngredient";
    }
    return "Unknown";
}

std::string InGameCardSummary::Text(const AInGameCardViewDto& card) {
    std::string text = std::string(Kind(card)) + ":" + card.ItemStringId();
    // Tests whether a level is present, not its value, so a level of 0 would still be written.
    if (const std::optional<int> level = LevelReached(card)) {
        text += ":" + Core::Services::Text::NumberText::Integer(*level);
    }
    return text;
}

} // namespace Features::GameLevel::Data::Cards
