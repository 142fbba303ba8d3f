#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Features/Bots/BotClasses.h"
#include "Features/GameLevel/BattleFixture.h"
#include "Features/GameLevel/GameLevelClasses.h"
#include "Features/GameLevel/Services/LevelLauncher.h"
#include "Features/MainPoints/MainPointClasses.h"
#include "engine/Assets/AssetDatabase.h"

using namespace GameLevelTests;

namespace {

class ShippedLevelDefenceTest : public GameTests::GameTest {
protected:
    ShippedLevelDefenceTest() {
        Engine::AssetDatabase::SetRoot(std::string(VELMORINE_SOURCE_DIR) + "/assets");
        Features::GameLevel::RegisterGameLevelClasses();
        Features::Bots::RegisterBotClasses();
        Features::MainPoints::RegisterMainPointClasses();
    }
    ~ShippedLevelDefenceTest() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }
};

// No card is ever chosen, so no tower stands: the first level's bots reach the main point and
// bring it down well before the level could end.
TEST_F(ShippedLevelDefenceTest, TheFirstLevelIsLostWithoutATower) {
    auto bus = std::make_shared<CountingEventBus>();
    auto analytics = std::make_shared<RecordingAnalytics>();
    auto& settings = *Engine::AssetDatabase::Load<Data::GameSettings>("Settings/GameSettings.json");
    Engine::ContainerBuilder builder;
    builder.RegisterInstance<Core::Services::Events::IEventBus>(bus);
    builder.RegisterInstance<Modules::Analytic::IAnalyticFacade>(analytics);
    builder.RegisterInstance(Engine::Ref<Data::GameSettings>(&settings));
    auto container = builder.Build();

    Services::LevelManagementService* level = Services::LevelLauncher::InstantiateAndStartBattle(*container, settings, 0, 0);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(driver.RunUntil([level] { return level->LevelState() != Data::LevelState::InProgress; }, 60 * 120));
    EXPECT_EQ(level->LevelState(), Data::LevelState::Failed);
    EXPECT_LE(level->MainPoint()->CurrentHealth(), 0.0f);
}

} // namespace
