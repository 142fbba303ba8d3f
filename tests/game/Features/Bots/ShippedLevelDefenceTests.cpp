#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Features/GameClasses.h"
#include "Features/GameLevel/BattleFixture.h"
#include "Features/GameLevel/Services/LevelLauncher.h"
#include "engine/Assets/AssetDatabase.h"

using namespace GameLevelTests;

namespace {

class ShippedLevelDefenceTest : public GameTests::GameTest {
protected:
    ShippedLevelDefenceTest() {
        Engine::AssetDatabase::SetRoot(std::string(VELMORINE_SOURCE_DIR) + "/assets");
        // The shipped settings reach into every feature's content (rewards, views, items).
        Features::RegisterGameClasses();
    }
    ~ShippedLevelDefenceTest() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }
};

// No card is ever chosen, so no tower stands: the first level's bots reach the main point and
// bring it down well before the level could end.
TEST_F(ShippedLevelDefenceTest, TheFirstLevelIsLostWithoutATower) {
    auto bus = std::make_shared<CountingEventBus>();
    auto analytics = std::make_shared<RecordingAnalytics>();
    auto& settings = *Engine::AssetDatabase::Load<Data::GameSettings>("Settings/GameSettings.json");
    auto container = LevelContainer(bus, analytics, GameTests::LevelServices{}, &settings);

    Services::LevelManagementService* level = Services::LevelLauncher::InstantiateAndStartBattle(*container, settings, 0, 0);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(driver.RunUntil([level] { return level->LevelState() != Data::LevelState::InProgress; }, 60 * 120));
    EXPECT_EQ(level->LevelState(), Data::LevelState::Failed);
    EXPECT_LE(level->MainPoint()->CurrentHealth(), 0.0f);
}

} // namespace
