/*
 * Loads the real settings from the source tree's asset folder and checks them at two levels. The
 * first tests walk the data and enforce rules that the content has to keep, such as level sizes,
 * unlocks and card data for each tower level. The later ones start a battle through the launcher
 * with those settings and watch it over the event bus, the analytics recorder and the recorded
 * views. Changes to the shipped content can therefore fail these tests without any change to code,
 * and several expected values are counts, names or timings taken from that content.
 */
#include "Features/GameClasses.h"
#include "Features/GameLevel/BattleFixture.h"
#include "Features/GameLevel/Data/Cards/InGameCardSummary.h"
#include "Features/GameLevel/Placements/SpawnTowerService.h"
#include "Features/GameLevel/Services/LevelLauncher.h"
#include "Features/Towers/Components/Tower.h"
#include "Features/Towers/Components/TowerPlacementComponent.h"
#include "Features/UI/Popups/Win/Views/IWinPopupView.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/ContentReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

using namespace GameLevelTests;
using Data::WaveType;

namespace {

class GameSettingsContentTest : public GameTests::GameTest {
  protected:
    // The root is set before any test body runs, because LoadSettings resolves its path against
    // it.
    GameSettingsContentTest() {
        Engine::AssetDatabase::SetRoot(std::string(VELMORINE_SOURCE_DIR) + "/assets");
        // The shipped settings reach into every feature's content (rewards, views, items).
        Features::RegisterGameClasses();
    }
    // The asset root is shared by the whole process, so it is put back here; tests that run later
    // would otherwise look in the shipped assets.
    ~GameSettingsContentTest() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }

    // Repeated calls are expected to return the same object: the launcher test compares the
    // address it gets here with the settings held by the running level.
    static Data::GameSettings& LoadSettings() {
        return *Engine::AssetDatabase::Load<Data::GameSettings>("Settings/GameSettings.json");
    }
};

// Two worlds of five levels; within a world each level sends more bots than the one before (the
// boss level trades numbers for its boss), the waves together take every kind, and each world
// ends on a level whose last wave is its boss.
TEST_F(GameSettingsContentTest, ShippedWorldsHaveFiveGrowingLevelsEachEndingOnABossWithWavesOfEveryKind) {
    const Data::GameSettings& settings = LoadSettings();

    ASSERT_EQ(settings.WorldsCount(), 2);
    // One step past either end of both indexes: level 5 and level -1 in a valid world, then world
    // 2 and world -1. Each must give an empty result instead of a level.
    for (const auto& [worldIndex, levelIndex] :
         {std::pair{0, 5}, std::pair{0, -1}, std::pair{2, 0}, std::pair{-1, 0}}) {
        EXPECT_FALSE(settings.GetLevelSettings(worldIndex, levelIndex)) << worldIndex << "/" << levelIndex;
    }
    std::set<WaveType> kinds;
    for (int worldIndex = 0; worldIndex < 2; ++worldIndex) {
        const Data::WorldSettings* world = settings.GetWorldSettings(worldIndex);
        EXPECT_EQ(world->WorldName(), "World " + std::to_string(worldIndex + 1));
        ASSERT_EQ(world->Levels().size(), 5u);
        // Reset for each world, so the second world may start smaller than the first one ended.
        int previousSize = 0;
        for (int index = 0; index < 5; ++index) {
            SCOPED_TRACE("world " + std::to_string(worldIndex) + " level " + std::to_string(index));
            const Data::LevelSettings* level = settings.GetLevelSettings(worldIndex, index).TryGet();
            ASSERT_NE(level, nullptr);
            EXPECT_TRUE(level->LevelPrefab());
            EXPECT_TRUE(level->MenuLevelBackgroundPrefab());
            const Data::WavesCollection& waves = level->WavesCollection();
            // Stops the test if a level has no waves, since the last wave is fetched below with
            // WavesCount() - 1.
            ASSERT_GT(waves.WavesCount(), 0);
            int size = 0;
            for (int w = 0; w < waves.WavesCount(); ++w) {
                for (const Data::WaveItemSettings& item : waves.GetWaveSettings(w).WaveItemSettings()) {
                    EXPECT_TRUE(item.BotPrefab());
                    // A level's size is the sum of the largest bot counts over all items in all
                    // its waves, so two items of 5 and 2 add 7.
                    size += item.MaxBotCountToSpawn();
                }
                kinds.insert(waves.GetWaveSettings(w).WaveType());
            }
            // Index 4 is the boss level and is left out of the growth rule. For index 0 the
            // comparison is with 0, so the first level must send at least one bot.
            if (index < 4) {
                EXPECT_GT(size, previousSize);
                previousSize = size;
            }
            const WaveType last = waves.GetWaveSettings(waves.WavesCount() - 1).WaveType();
            // Compares two conditions, so it fails in both directions: when the last level does
            // not end on a boss, and when an earlier level does.
            EXPECT_EQ(last == WaveType::LocationBoss, index == 4) << "only a world's last level ends on its boss";
        }
    }
    // The set spans both worlds, so a kind may be missing from one world as long as the other uses
    // it.
    EXPECT_EQ(kinds.size(), 4u);
}

// The start lists give the first tower only; every other tower and every ingredient is
// unlocked by exactly one level, so wins open the unlock popup.
TEST_F(GameSettingsContentTest, ShippedStartListsGiveTheFirstTowerAndLevelsUnlockEveryOtherItemOnce) {
    const Data::GameSettings& settings = LoadSettings();
    const auto& towers = settings.InGameTowersCollectionSettings().TowersSettings();
    const auto& ingredients = settings.TowerIngredientCollectionSettings().IngredientsSettings();
    ASSERT_EQ(settings.UnLockedTowersOnStart().size(), 1u);
    ASSERT_FALSE(towers.empty());
    EXPECT_EQ(settings.UnLockedTowersOnStart()[0], towers[0]);
    EXPECT_TRUE(settings.UnLockedIngredientsOnStart().empty());
    EXPECT_GE(ingredients.size(), 6u);
    // A multiset keeps repeats, which a set would hide. It starts with the first tower because the
    // start list already gives it; a level that unlocked it again would raise its count to 2.
    std::multiset<std::string> unlocked{towers[0]->ItemStringId()};
    for (int worldIndex = 0; worldIndex < settings.WorldsCount(); ++worldIndex) {
        for (const auto& level : settings.GetWorldSettings(worldIndex)->Levels()) {
            for (const auto& tower : level->UnLockTowers()) {
                unlocked.insert(tower->ItemStringId());
            }
            for (const auto& ingredient : level->UnLockIngredients()) {
                unlocked.insert(ingredient->ItemStringId());
            }
        }
    }
    for (const auto& tower : towers) {
        EXPECT_EQ(unlocked.count(tower->ItemStringId()), 1u) << tower->ItemStringId();
    }
    for (const auto& ingredient : ingredients) {
        EXPECT_EQ(unlocked.count(ingredient->ItemStringId()), 1u) << ingredient->ItemStringId();
    }
    // The counts above only look up known items. This total also catches a level that unlocks
    // something outside the two lists: all counts could be 1 while the multiset holds one entry
    // too many.
    EXPECT_EQ(unlocked.size(), towers.size() + ingredients.size());
}

// Every tower level template that exists has its item, with what its card shows, and each
// level's first level-up draws from a preset of tower types.
TEST_F(GameSettingsContentTest, ShippedTowerTypesCarryCardDataForEveryLevelThatExists) {
    const Data::GameSettings& settings = LoadSettings();
    const auto& towers = settings.InGameTowersCollectionSettings();
    EXPECT_TRUE(towers.TowerBasePrefab());
    ASSERT_FALSE(towers.TowersSettings().empty());
    // Paths of all the templates that items refer to, gathered in the first loop and compared with
    // the folder's files in the second.
    std::set<std::string> referencedTemplates;
    for (const auto& entry : towers.TowersSettings()) {
        ASSERT_TRUE(entry);
        const Data::Towers::InGameTowerLevelsSettings& type = *entry;
        SCOPED_TRACE(type.ItemStringId());
        EXPECT_FALSE(type.Name().empty());
        EXPECT_TRUE(type.DefaultCardViewPrefab());
        ASSERT_FALSE(type.TowerLevels().empty());
        for (std::size_t index = 0; index < type.TowerLevels().size(); ++index) {
            const auto& item = type.TowerLevels()[index];
            // The first item must be level 1, the second level 2 and so on, so a level can be
            // found from its position.
            EXPECT_EQ(item.Level(), static_cast<int>(index) + 1) << "levels run from 1 without gaps";
            EXPECT_FALSE(item.Name().empty());
            EXPECT_FALSE(item.Description().empty());
            EXPECT_TRUE(item.InCardIcon());
            EXPECT_TRUE(item.TowerInGameImage());
            ASSERT_TRUE(item.TowerPrefab());
            referencedTemplates.insert(item.TowerPrefab().Get().path());
        }
    }
    // The check now runs the other way, from files to items, to find a template that no tower type
    // uses. The base prefab is skipped because it is the common tower object, not a tower level.
    // The set holds each path once, so a count is either 0 or 1.
    for (const auto& file :
         std::filesystem::directory_iterator(std::string(VELMORINE_SOURCE_DIR) + "/assets/Prefabs/Towers")) {
        const std::string name = file.path().filename().string();
        if (file.path().extension() == ".json" && name.find(".prefab.") != std::string::npos &&
            name != "TowerBase.prefab.json") {
            EXPECT_EQ(referencedTemplates.count("Prefabs/Towers/" + name), 1u) << name << " has no item settings";
        }
    }
    for (int world = 0; world < settings.WorldsCount(); ++world) {
    // The loop has no fixed length; it ends at the first index the world calls invalid.
    for (int index = 0; settings.GetWorldSettings(world)->IsValidLevelIndex(index); ++index) {
        const std::vector<Engine::Ref<Data::AInGameItems>>* preset = nullptr;
        // Asks for the preset of level-up 1. Stopping on failure matters because the pointer is
        // only filled on success and is dereferenced right after.
        ASSERT_TRUE(settings.GetLevelSettings(world, index)->TryGetItemCardsPreset(1, preset)) << "level " << index;
        for (const auto& item : *preset) {
            const Data::Towers::InGameTowerLevelsSettings* found = nullptr;
            // The null check comes first, so an empty entry fails the expectation instead of being
            // dereferenced.
            EXPECT_TRUE(item && towers.TryGetTowerSettings(item->ItemStringId(), found));
        }
    }
    }
}

TEST_F(GameSettingsContentTest, ShippedLevelStartsThroughTheLauncherAndItsWavesSpawnBots) {
    auto bus = std::make_shared<CountingEventBus>();
    auto analytics = std::make_shared<RecordingAnalytics>();
    auto container = LevelContainer(bus, analytics, GameTests::LevelServices{}, &LoadSettings());
    // Wave indexes in the order they were announced, so both a missing wave and a wrong order show
    // up.
    std::vector<int> announced;
    const auto waves = bus->Subscribe<GlobalEvents::WaveStartedEvent>(
        [&](GlobalEvents::WaveStartedEvent& event) { announced.push_back(event.WaveIndex()); });

    // World index 0 and level index 2, the third level. Analytics reports them the other way
    // round, level before world, hence "start 2 0" below.
    Services::LevelManagementService* level =
        Services::LevelLauncher::InstantiateAndStartBattle(*container, LoadSettings(), 0, 2);
    ASSERT_NE(level, nullptr);
    // Long enough for the second wave to be announced, yet the check below still finds only the
    // first wave's seven bots. Changing wave timings in the content can upset either expectation.
    driver.RunForSeconds(21.0);

    EXPECT_EQ(analytics->calls, (std::vector<std::string>{"start 2 0"}));
    EXPECT_EQ(announced, (std::vector<int>{0, 1}));
    const auto& bots = level->SpawnBotsService()->SpawnedBots();
    ASSERT_EQ(bots.size(), 7u) << "the third level's first wave: five melee bots and two ranged ones";
    EXPECT_EQ(bots[0]->Team(), Features::Bots::Shared::Team::BotTeam_1);
    const float health = level->MainPoint()->CurrentHealth();
    // The upper bound admits an undamaged point, so the firm claim is that it is still standing
    // after the run and never above 200.
    EXPECT_TRUE(health > 0.0f && health <= 200.0f) << "undefended, the first bots wear the main point down: " << health;
    EXPECT_EQ(level->GameSettings().TryGet(), &LoadSettings());
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Error), std::vector<std::string>{});
}

// The first offer's card, chosen over the bus as the popup does, builds the shipped tower on
// the shipped level's first placement.
TEST_F(GameSettingsContentTest, ShippedFirstOfferBuildsTheShippedTowerThroughTheCardClick) {
    auto bus = std::make_shared<CountingEventBus>();
    auto container = LevelContainer(bus, std::make_shared<RecordingAnalytics>(), GameTests::LevelServices{}, &LoadSettings());
    Services::LevelManagementService* level =
        Services::LevelLauncher::InstantiateAndStartBattle(*container, LoadSettings(), 0, 0);
    ASSERT_NE(level, nullptr);
    Placements::SpawnTowerService* spawner = level->SpawnTowerService().TryGet();
    ASSERT_NE(spawner, nullptr);
    std::vector<std::string> offered;
    // The handler answers the offer from inside the callback by publishing a click on the first
    // card. The texts are recorded before that, so they describe the offer as it was made. An
    // offer must hold at least one card for front() to be valid.
    level->LevelUpCardsOffered.Add([&](int, const Services::IInGameCardsService::CardList& cards) {
        for (const auto& card : cards) {
            offered.push_back(Data::Cards::InGameCardSummary::Text(*card));
        }
        bus->Publish(GlobalEvents::InGameCardClickedEvent(cards.front()));
    });

    driver.RunForSeconds(2.1);

    // The list gathers cards from every offer made during the run, so a single entry means there
    // was one offer with one card.
    EXPECT_EQ(offered, std::vector<std::string>{"BuildNewTower:StraightBulletTower"});
    // Has to hold before front() is called on the list of towers.
    ASSERT_TRUE(spawner->ContainsBuiltTowers());
    const Features::Towers::Components::Tower& tower = *spawner->AllTowers().front();
    EXPECT_EQ(tower.TowerInfo()->Level(), 1);
    EXPECT_TRUE(tower.TowerComponent());
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Error), std::vector<std::string>{});
}

// The win popup lists what the level unlocks: its towers first, then its ingredients, each in
// list order with its name, identifier and win-popup visual.
TEST_F(GameSettingsContentTest, WinPopupListsTheUnlockedTowersThenIngredients) {
    // Starts from a shipped level and changes only a copy in memory, so the level can be launched
    // as it is while its unlocks are under the test's control.
    std::ifstream file(std::string(VELMORINE_SOURCE_DIR) + "/assets/Settings/Levels/Level_1.json");
    std::stringstream text;
    text << file.rdbuf();
    nlohmann::json document = Engine::ContentReader::Parse(text.str(), "Tests/UnlockingLevel.json");
    // Assignment replaces whatever unlock lists the level file has. The laser tower is named
    // before the artillery tower, which is the order the popup must keep.
    document["fields"]["_unLockTowers"] = {"Settings/Towers/LaserTower.json", "Settings/Towers/ArtilleryTower.json"};
    document["fields"]["_unLockIngredients"] = {"Settings/Ingredients/FrostCrystal.json"};
    // The cast gives null if the document describes some other asset type, and the next line then
    // stops the test.
    auto* levelSettings =
        dynamic_cast<Data::LevelSettings*>(Engine::ContentReader::ReadAsset(document, "Tests/UnlockingLevel.json"));
    ASSERT_NE(levelSettings, nullptr);
    auto bus = std::make_shared<CountingEventBus>();
    GameTests::LevelServices services;
    auto container = LevelContainer(bus, std::make_shared<RecordingAnalytics>(), services, &LoadSettings());
    ASSERT_NE(Services::LevelLauncher::InstantiateAndStartBattle(*container, *levelSettings, 0, 0), nullptr);

    // Wins the battle at once instead of playing through the waves. The level must already be
    // running, so this comes after the launch.
    bus->Publish(GlobalEvents::HotKeyEvents::WinBattleHotKeyPressedEvent{});

    const auto popups = services.views->ArgumentsOf<Features::UI::Popups::Win::Views::IWinPopupView>();
    ASSERT_EQ(popups.size(), 1u);
    // The unlocked items are the popup's first argument, read back from the recorded call with its
    // exact vector type; a different type or position would be caught by the null check.
    const auto* unlocked =
        Features::ViewManagement::ViewArgument<std::vector<Features::GameCore::Data::UnlockItemViewDto>>(popups[0], 0);
    ASSERT_NE(unlocked, nullptr);
    std::vector<std::string> shown;
    for (const auto& item : *unlocked) {
        // Display name and id are joined because they differ, as in "Lancer/LaserTower"; swapping
        // the two or changing the order breaks the comparison.
        shown.push_back(item.ItemName() + "/" + item.ItemStringId());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Lancer/LaserTower", "Mortar Nest/ArtilleryTower",
                                               "Frost Crystal/FrostCrystal"}));
    // Makes sure there is a first item before its visual is compared with the one set on the first
    // unlocked tower.
    ASSERT_EQ(unlocked->size(), 3u);
    EXPECT_EQ(unlocked->front().ItemViewPrefab(), levelSettings->UnLockTowers().front()->WinPopupVisualObjectPrefab());
}

} // namespace
