// The game settings' tutorial and dialogue records and the level rewards, as authored and as
// shipped.
#include "Features/GameClasses.h"
#include "Features/GameCore/MetaTestSupport.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/GameLevel/Data/LevelSettings.h"
#include "Features/GameLevel/GameLevelClasses.h"
#include "Features/Money/Data/CurrencySetting.h"
#include "Features/Money/MoneyClasses.h"
#include "Support/GameTest.h"
#include "engine/Assets/AssetDatabase.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using Features::GameLevel::Data::GameSettings;
using Features::GameLevel::Data::LevelSettings;
using Features::GameLevel::Data::TutorialSettings;

namespace {

// Registration sits in the constructor so that the classes are known before a test body loads
// content; the derived fixture for the shipped assets gets it the same way.
class TutorialSettingsContentTest : public GameTests::GameTest {
  protected:
    TutorialSettingsContentTest() {
        Features::RegisterGameClasses(); // the shipped settings name every kind of template
    }
};

// Each id field is given a different value, so two fields wired to each other's property would
// show up as a mismatch. The values t4 and t6 are absent because those two places hold lists of
// conditions, whose contents are checked separately.
TEST_F(TutorialSettingsContentTest, EveryTutorialFieldReachesItsOwnProperty) {
    MetaTests::ContentFolder content;
    content.Write("Game.json", R"({"type": "GameSettings", "fields": {
      "_dialogueSettings": {"_dialogus": [{"_progressionIdToShowDialogue": "talk", "_phrases": []}]},
      "_tutorialSettings": {
        "_towerSpawnGenericProgressionId": "t1", "_ingredientSpawnGenericProgressionId": "t2",
        "_waitForIngredientGenericProgressionId": "t3",
        "_showHandOnTowerTutorialConditions": [{"_handShownProgressionId": "tower_hand"}],
        "_openMenuGenericProgressionId": "t5",
        "_showHandOnMenuTutorialConditions": [{"_handShownProgressionId": "menu_a"}, {"_handShownProgressionId": "menu_b"}],
        "_cardsShownGenericProgressionId": "t7", "_cardsClickedGenericProgressionId": "t8",
        "_towerCardByStringIdTutorialConditions": [{"_towerStringIdToShowHand": "Laser"}],
        "_cardByTypeTutorialConditions": [{"_cardType": "Ingredient"}]}}})");
    const GameSettings& settings = *Engine::AssetDatabase::Load<GameSettings>("Game.json");
    const TutorialSettings& tutorial = settings.TutorialSettings();

    const std::vector<std::pair<std::string, std::string>> ids = {
        {tutorial.TowerSpawnGenericProgressionId(), "t1"},      {tutorial.IngredientSpawnGenericProgressionId(), "t2"},
        {tutorial.WaitForIngredientGenericProgressionId(), "t3"}, {tutorial.OpenMenuGenericProgressionId(), "t5"},
        {tutorial.CardsShownGenericProgressionId(), "t7"},      {tutorial.CardsClickedGenericProgressionId(), "t8"}};
    // The pairs hold what the getter returned and what was written, so a failure prints both ids.
    for (const auto& [read, written] : ids) {
        EXPECT_EQ(read, written);
    }
    // List sizes are asserted before indexing, since a list that failed to load would be empty and
    // reading its first element would be undefined.
    ASSERT_EQ(tutorial.ShowHandOnTowerTutorialConditions().size(), 1u);
    EXPECT_EQ(tutorial.ShowHandOnTowerTutorialConditions()[0].HandShownProgressionId(), "tower_hand");
    ASSERT_EQ(tutorial.ShowHandOnMenuTutorialConditions().size(), 2u);
    // Reads the second of two entries, which shows that the whole list is kept and in the authored
    // order.
    EXPECT_EQ(tutorial.ShowHandOnMenuTutorialConditions()[1].HandShownProgressionId(), "menu_b");
    ASSERT_EQ(tutorial.TowerCardByStringIdTutorialConditions().size(), 1u);
    EXPECT_EQ(tutorial.TowerCardByStringIdTutorialConditions()[0].TowerStringIdToShowHand(), "Laser");
    ASSERT_EQ(tutorial.CardByTypeTutorialConditions().size(), 1u);
    EXPECT_EQ(tutorial.CardByTypeTutorialConditions()[0].CardType(), Features::Progression::Data::CardType::Ingredient);
    ASSERT_EQ(settings.DialogueSettings().DialogueEntries().size(), 1u);
}

// The lists get different lengths, 1, 0 and 2, and different amounts, so a list read into the
// wrong property cannot pass. The empty lose list also shows that it does not pick up the rewards
// of its neighbours.
TEST_F(TutorialSettingsContentTest, TheThreeRewardListsOfALevelStayApart) {
    MetaTests::ContentFolder content;
    content.Write("Coins.json", R"({"type": "CurrencySetting", "fields": {"_currencySymbol": "Coins"}})");
    content.Write("Level.json", R"({"type": "LevelSettings", "fields": {
      "_winRewards": [{"_reward": "Coins.json", "_amount": 10}],
      "_loseRewards": [],
      "_chestRewards": [{"_reward": "Coins.json", "_amount": 30}, {"_reward": "Coins.json", "_amount": 5}]}})");
    // Both files must be written before this load, because the rewards in Level.json refer to
    // Coins.json by name.
    const LevelSettings& level = *Engine::AssetDatabase::Load<LevelSettings>("Level.json");

    ASSERT_EQ(level.WinRewards().size(), 1u);
    EXPECT_FLOAT_EQ(level.WinRewards()[0].Amount(), 10.0f);
    EXPECT_TRUE(level.LoseRewards().empty());
    ASSERT_EQ(level.ChestRewards().size(), 2u);
    EXPECT_FLOAT_EQ(level.ChestRewards()[1].Amount(), 5.0f);
    EXPECT_TRUE(static_cast<bool>(level.ChestRewards()[0].RewardObject()));

    // A level created in code, without content, must start with no rewards in the three lists.
    const LevelSettings* fresh = Engine::CreateObject<LevelSettings>();
    EXPECT_TRUE(fresh->WinRewards().empty() && fresh->LoseRewards().empty() && fresh->ChestRewards().empty());
}

// Points the asset database at the project's own assets for the length of one test. The root is
// static state shared with other tests, so the destructor puts the default back. The base
// constructor has already registered the classes by the time the root changes.
class ShippedTutorialTest : public TutorialSettingsContentTest {
  protected:
    ShippedTutorialTest() { Engine::AssetDatabase::SetRoot(std::string(VELMORINE_SOURCE_DIR) + "/assets"); }
    ~ShippedTutorialTest() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }

    // The path is relative to the root set in the constructor, so this works from a test body but
    // not from a context where the default root is active.
    static const GameSettings& Settings() {
        return *Engine::AssetDatabase::Load<GameSettings>("Settings/GameSettings.json");
    }
};

// Exactly one menu hand is expected, so checking entry 0 covers the whole shipped list.
TEST_F(ShippedTutorialTest, TheMenuHandWaitsForTheMenuStepAndShowsOnce) {
    const TutorialSettings& tutorial = Settings().TutorialSettings();
    ASSERT_FALSE(tutorial.OpenMenuGenericProgressionId().empty());
    ASSERT_EQ(tutorial.ShowHandOnMenuTutorialConditions().size(), 1u);
    const auto& hand = tutorial.ShowHandOnMenuTutorialConditions()[0];
    // Its own step is the one its showing reports, so the hand points at the start button on
    // the first menu only.
    EXPECT_EQ(hand.HandShownProgressionId(), "menu_start_hand_shown");
    EXPECT_FALSE(hand.NeedToBeExecuted()) << "no step counts outside the game scene";
}

// Guards against a hand that points at a card which can never appear because its tower id was
// renamed or mistyped in the settings.
TEST_F(ShippedTutorialTest, TheCardHandNamesAShippedTower) {
    const GameSettings& settings = Settings();
    const auto& conditions = settings.TutorialSettings().TowerCardByStringIdTutorialConditions();
    ASSERT_EQ(conditions.size(), 1u);
    bool known = false;
    for (const auto& tower : settings.InGameTowersCollectionSettings().TowersSettings()) {
        // Empty slots in the tower list are passed over. The ids are compared with ==, not through
        // the lookup that ignores case, so the shipped spelling has to match exactly.
        known = known || (tower && tower->ItemStringId() == conditions[0].TowerStringIdToShowHand());
    }
    EXPECT_TRUE(known) << conditions[0].TowerStringIdToShowHand();
}

// Worlds 0 and 1 must both follow the same chest pattern and have exactly five levels, so adding a
// level to the shipped data means extending the pattern here.
TEST_F(ShippedTutorialTest, ChestsStandOnTheSecondFourthAndBossLevelsOfEachWorldInCoins) {
    for (int worldIndex : {0, 1}) {
    SCOPED_TRACE("world " + std::to_string(worldIndex));
    const Features::GameLevel::Data::WorldSettings* world = Settings().GetWorldSettings(worldIndex);
    ASSERT_NE(world, nullptr);
    ASSERT_EQ(world->Levels().size(), 5u);
    // Indexes start at 0, so the true values at 1, 3 and 4 are the second, fourth and fifth
    // levels.
    const std::vector<bool> hasChest = {false, true, false, true, true};
    for (std::size_t k = 0; k < hasChest.size(); ++k) {
        const LevelSettings* level = world->Levels()[k].TryGet();
        ASSERT_NE(level, nullptr) << k;
        // Compared in both directions: a missing chest fails, and so does a chest on a level that
        // should have none.
        ASSERT_EQ(!level->ChestRewards().empty(), hasChest[k]) << k;
        for (const auto& reward : level->ChestRewards()) {
            // The cast gives null both for an unset reward and for a reward object of another
            // kind, so the assertion below covers the two cases.
            const auto* coins = dynamic_cast<const Features::Money::Data::CurrencySetting*>(reward.RewardObject().TryGet());
            ASSERT_NE(coins, nullptr) << k;
            EXPECT_EQ(coins->CurrencySymbol(), "Coins");
            EXPECT_GT(reward.Amount(), 0.0f);
        }
    }
    }
}

} // namespace
