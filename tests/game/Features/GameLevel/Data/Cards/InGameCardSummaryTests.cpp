/*
 * Builds one record of each of the four card classes and checks two things that have to agree: the
 * kind the record answers and the summary text made from it. The table puts both expectations
 * beside the record, so a new card class needs a row here.
 */
#include "Features/GameLevel/Data/CardDtos/AddIngredientInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/BuildNewTowerInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/UpgradeIngredientInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/UpgradeTowerInGameCardDto.h"
#include "Features/GameLevel/Data/Cards/InGameCardSummary.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Data = Features::GameLevel::Data;
using Data::CardViewPrefab;
using Data::Cards::CardKind;
using Data::Ingredients::InGameIngredientLevelsSettingsItem;
using Data::Towers::InGameTowerLevelsSettingsItem;

// Each record class says its own kind, and the summary names it from that kind alone: a record
// answering another class's kind would be downcast to the wrong class by every caller.
TEST(InGameCardSummary, EveryRecordSaysItsOwnKind) {
    struct Case {
        std::shared_ptr<Data::Cards::AInGameCardViewDto> card;
        CardKind kind;
        std::string text;
    };
    // Cards that build a tower or add an ingredient give just kind and item, as in
    // "BuildNewTower:Cannon", although their items carry level 1. Upgrade cards append the level
    // of the item they lead to: a tower item of level 3 gives "UpgradeTower:Cannon:3". The upgrade
    // records get nullptr for their target, so neither Kind() nor the summary may depend on one.
    const std::vector<Case> cases = {
        {std::make_shared<Data::CardDtos::BuildNewTowerInGameCardDto>(InGameTowerLevelsSettingsItem("Cannon", 1),
                                                                      CardViewPrefab(), "Cannon", true),
         CardKind::BuildNewTower, "BuildNewTower:Cannon"},
        {std::make_shared<Data::CardDtos::UpgradeTowerInGameCardDto>(InGameTowerLevelsSettingsItem("Cannon", 3),
                                                                     nullptr, CardViewPrefab(), "Cannon"),
         CardKind::UpgradeTower, "UpgradeTower:Cannon:3"},
        {std::make_shared<Data::CardDtos::AddIngredientInGameCardDto>(InGameIngredientLevelsSettingsItem("Frost", 1),
                                                                      "Frost", CardViewPrefab(), false),
         CardKind::AddIngredient, "AddIngredient:Frost"},
        {std::make_shared<Data::CardDtos::UpgradeIngredientInGameCardDto>(
             InGameIngredientLevelsSettingsItem("Frost", 2), nullptr, CardViewPrefab(), "Frost"),
         CardKind::UpgradeIngredient, "UpgradeIngredient:Frost:2"},
    };
    for (const Case& c : cases) {
        // The expected text is printed on a mismatch because it tells which row failed; the loop
        // goes on to the other rows.
        EXPECT_EQ(c.card->Kind(), c.kind) << c.text;
        EXPECT_EQ(Data::Cards::InGameCardSummary::Text(*c.card), c.text);
    }
}

} // namespace
