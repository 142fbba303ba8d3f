/*
 * Checks how the location service tracks the current world and level: restoring saved indexes,
 * stepping forward, and saving. The service is built over generated settings and a spy that passes
 * reads and writes to real storage, so a test can plant indexes before LoadLocation and read them
 * back after SaveLocation. Until LoadLocation has run there is no current world or level, which is
 * why the tests load before they advance.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "Features/GameCore/Locations/Impl/LocationManagementService.h"
#include "Features/GameCore/MetaTestSupport.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"

using Features::GameCore::Locations::Impl::LocationManagementService;

namespace {

// The generated levels are W00, W01 and W02 in world 0, then W10 and W11 in world 1, so a level's
// name tells which world and level index it was reached by.
class LocationManagementServiceTest : public GameTests::GameTest {
  protected:
    /// Two worlds of three and two levels.
    LocationManagementService MakeService(bool enableSaveLoad = true) {
        return LocationManagementService(storage, MetaTests::LoadGameSettings(content, enableSaveLoad, {3, 2}));
    }
    // Gives "none" when no level is set, so a comparison fails with a readable value instead of
    // dereferencing null.
    static std::string LevelName(const LocationManagementService& service) {
        const auto* level = service.CurrentLevelSettings().TryGet();
        return level ? level->LevelName() : "none";
    }
    // Writes under the same two keys the service uses, without going through the service, so any
    // pair can be planted, even one the settings do not contain.
    void Store(int world, int level) {
        storage->SaveInt("CurrentWorldIndex", world);
        storage->SaveInt("CurrentLevelIndex", level);
    }

    GameTests::TempDataFolder folder;
    MetaTests::ContentFolder content;
    std::shared_ptr<MetaTests::SaveLoadSpy> storage = std::make_shared<MetaTests::SaveLoadSpy>();
};

TEST_F(LocationManagementServiceTest, RejectsMissingDependenciesInParameterOrder) {
    EXPECT_EQ(MetaTests::NullParameterOf([] { LocationManagementService(nullptr, {}); }), "saveLoadFacade");
    // The facade is valid this time, so the empty settings are what gets reported.
    EXPECT_EQ(MetaTests::NullParameterOf([&] { LocationManagementService(storage, {}); }), "gameSettings");
}

TEST_F(LocationManagementServiceTest, IsEmptyUntilLoadedAndStartsAtTheBeginningWithoutSavedData) {
    LocationManagementService service = MakeService();
    EXPECT_EQ(service.CurrentWorldSettings(), nullptr);
    EXPECT_FALSE(service.CurrentLevelSettings().IsSet());
    // INT_MAX stands for no previous level, as 0 would be a real index.
    EXPECT_EQ(service.PreviousLevelIndex(), INT_MAX);

    // No indexes are stored, so the load falls back to world 0, level 0.
    service.LoadLocation();
    EXPECT_EQ(service.CurrentWorldIndex(), 0);
    EXPECT_EQ(service.CurrentLevelIndex(), 0);
    ASSERT_NE(service.CurrentWorldSettings(), nullptr);
    EXPECT_EQ(service.CurrentWorldSettings()->Levels().size(), 3u);
    EXPECT_EQ(LevelName(service), "W00");
}

TEST_F(LocationManagementServiceTest, AdvancingWalksTheLevelsThenTheWorldsAndWrapsAround) {
    struct Step {
        int world, level, previous;
        const char* levelName;
    };
    // Expected state after each step from W00. The previous index is the level just left, even
    // across worlds: the third step leaves level 2 of world 0 for W10, so it is 2. The fifth
    // leaves W11, the last level, and wraps to W00 with 1.
    const std::vector<Step> steps = {
        {0, 1, 0, "W01"}, {0, 2, 1, "W02"}, {1, 0, 2, "W10"}, {1, 1, 0, "W11"}, {0, 0, 1, "W00"},
    };
    LocationManagementService service = MakeService();
    service.LoadLocation();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        service.GoToNextLevel();
        EXPECT_EQ(service.CurrentWorldIndex(), steps[i].world) << "step " << i;
        EXPECT_EQ(service.CurrentLevelIndex(), steps[i].level) << "step " << i;
        EXPECT_EQ(service.PreviousLevelIndex(), steps[i].previous) << "step " << i;
        EXPECT_EQ(LevelName(service), steps[i].levelName) << "step " << i;
    }
}

TEST_F(LocationManagementServiceTest, SavedIndexesAreRestoredAndOnesTheSettingsLackStartOver) {
    struct Case {
        int world, level;
        int expectedWorld, expectedLevel;
    };
    // The first two pairs exist and are kept. World 2 does not exist, and world 1 has no level 2
    // although world 0 does, so the level is checked against its own world. If either index is out
    // of range or negative, both go back to 0.
    const std::vector<Case> cases = {
        {1, 1, 1, 1}, {0, 2, 0, 2}, {2, 0, 0, 0}, {1, 2, 0, 0}, {-1, 0, 0, 0}, {0, -1, 0, 0},
    };
    LocationManagementService service = MakeService();
    // One service is reloaded for all cases, so each load must also replace what the case before
    // it left.
    for (const Case& c : cases) {
        Store(c.world, c.level);
        service.LoadLocation();
        EXPECT_EQ(service.CurrentWorldIndex(), c.expectedWorld) << c.world << "/" << c.level;
        EXPECT_EQ(service.CurrentLevelIndex(), c.expectedLevel) << c.world << "/" << c.level;
        EXPECT_TRUE(service.CurrentLevelSettings().IsSet()) << c.world << "/" << c.level;
    }
}

TEST_F(LocationManagementServiceTest, AReloadKeepsThePreviousIndexAndASaveRoundTrips) {
    LocationManagementService service = MakeService();
    service.LoadLocation();
    service.GoToNextLevel();
    service.GoToNextLevel();
    service.SaveLocation();

    // Two steps led from level 0 to 2 by way of 1. The reload reads the current index back and
    // leaves the previous index at 1.
    service.LoadLocation();
    EXPECT_EQ(service.CurrentLevelIndex(), 2);
    EXPECT_EQ(service.PreviousLevelIndex(), 1);
    // The default of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(storage->LoadInt("CurrentLevelIndex", -1), 2);
    EXPECT_EQ(storage->LoadInt("CurrentWorldIndex", -1), 0);
}

TEST_F(LocationManagementServiceTest, WithSavingDisabledTheStoredIndexesStayAsTheyWere) {
    Store(1, 0);
    LocationManagementService service = MakeService(false);
    service.LoadLocation(); // loading does not depend on the switch
    // Moves from W10 to W11 in memory only. The save that follows must leave the stored pair at
    // world 1, level 0.
    service.GoToNextLevel();
    service.SaveLocation();

    EXPECT_EQ(service.CurrentLevelIndex(), 1);
    EXPECT_EQ(storage->LoadInt("CurrentLevelIndex", -1), 0);
    EXPECT_EQ(storage->LoadInt("CurrentWorldIndex", -1), 1);
}

} // namespace
