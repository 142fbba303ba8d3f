#include "Features/GameLevel/BattleFixture.h"

#include <gtest/gtest.h>

using namespace GameLevelTests;
using Data::LevelState;
using Data::WaveType;
namespace HotKeys = GlobalEvents::HotKeyEvents;

namespace {

class LevelManagementServiceTest : public BattleFixture {};

TEST_F(LevelManagementServiceTest, WinIsReportedOnceAndAWonLevelCannotFail) {
    Start({Wave(WaveType::Default, 5.0f, {})}, 4, 2);
    level->InitializeAndStartBattle(*levelSettings, 4, 2); // a level starts once
    driver.Step(1);
    ASSERT_EQ(level->LevelState(), LevelState::Completed);

    mainPoint->TakeDamage(1000.0f); // a late hit after the win
    bus->Publish(HotKeys::LoseBattleHotKeyPressedEvent{});
    bus->Publish(HotKeys::WinBattleHotKeyPressedEvent{});

    EXPECT_EQ(analytics->calls, (std::vector<std::string>{"start 4 2", "complete 4 2"}));
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    EXPECT_EQ(level->LevelState(), LevelState::Completed);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "a level starts once"));
}

TEST_F(LevelManagementServiceTest, MainPointStartsWithTheLevelsHealthAndItsHitsArePublished) {
    int damagedEvents = 0;
    bus->Subscribe<GlobalEvents::MainPointDamagedEvent>([&](GlobalEvents::MainPointDamagedEvent&) { ++damagedEvents; });
    levelSettings->SetMainPointInitialHealth(120.0f);
    Start({Wave(WaveType::Default, 5.0f, {Bots(1, 1.0f)})});
    EXPECT_EQ(mainPoint->CurrentHealth(), 120.0f);

    mainPoint->TakeDamage(10.0f);
    bus->Publish(HotKeys::MainPointTakeDamageHotKeyPressedEvent{});
    bus->Publish(HotKeys::HealMainPointHotKeyPressedEvent{});

    EXPECT_EQ(damagedEvents, 2);
    EXPECT_EQ(mainPoint->CurrentHealth(), 110.0f);
    EXPECT_EQ(level->LevelState(), LevelState::InProgress);
}

TEST_F(LevelManagementServiceTest, DestroyingTheLevelLeavesNoHandlerOnTheBusOrTheMainPoint) {
    auto* outsideMainPoint =
        Engine::GameObject::Create("OutsideMainPoint")->AddComponent<Features::MainPoints::MainPoint>();
    level->Assemble({spawner, gameSettings, outsideMainPoint, &levelObject->transform()});
    const std::size_t handlersBefore = bus->HandlerCount();
    Start({Wave(WaveType::Default, 5.0f, {Bots(1, 1.0f)})});
    driver.Step(1);
    ASSERT_GT(bus->HandlerCount(), handlersBefore);

    Engine::Object::Destroy(levelObject);
    driver.Step(1);

    EXPECT_EQ(bus->HandlerCount(), handlersBefore);
    EXPECT_EQ(outsideMainPoint->OnDestroyed.Count(), 0u);
    EXPECT_EQ(outsideMainPoint->OnDamaged.Count(), 0u);
}

struct ConstructCase {
    bool eventBus;
    bool container;
    bool analyticFacade;
    const char* named;
};

class LevelManagementConstructTest : public BattleFixture, public ::testing::WithParamInterface<ConstructCase> {};

TEST_P(LevelManagementConstructTest, FirstMissingDependencyIsNamed) {
    const ConstructCase missing = GetParam();
    try {
        level->Construct(missing.eventBus ? bus : nullptr, missing.container ? container : nullptr,
                         missing.analyticFacade ? analytics : nullptr);
        FAIL() << "no error";
    } catch (const Engine::ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), missing.named);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelManagementConstructTest,
                         ::testing::Values(ConstructCase{false, false, false, "eventBus"},
                                           ConstructCase{true, false, false, "container"},
                                           ConstructCase{true, true, false, "analyticFacade"}));

struct FailCase {
    double failAfterSeconds;
    int waveReached;
};

class LevelFailTest : public BattleFixture, public ::testing::WithParamInterface<FailCase> {};

// The loss reports the wave in progress, which equals the number of waves (empty ones counted)
// once all have run; a failed level is never won afterwards.
TEST_P(LevelFailTest, FallenMainPointFailsWithTheWaveReachedAndTheLevelIsNeverWonAfter) {
    const FailCase failCase = GetParam();
    Start({Wave(WaveType::Default, 2.0f, {Bots(1, 0.5f)}), Wave(WaveType::WaveBoss, 3.0f, {Bots(1, 0.5f)}),
           Wave(WaveType::Default, 1.0f, {})},
          3, 1);
    driver.RunForSeconds(failCase.failAfterSeconds);

    mainPoint->TakeDamage(250.0f);
    driver.RunForSeconds(8.0);
    KillAll();
    bus->Publish(HotKeys::WinBattleHotKeyPressedEvent{});

    const std::string fail = "fail 3 1 " + std::to_string(failCase.waveReached);
    EXPECT_EQ(analytics->calls, (std::vector<std::string>{"start 3 1", fail}));
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(level->LevelState(), LevelState::Failed);
    EXPECT_TRUE(spawner->LevelCompleted());
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelFailTest, ::testing::Values(FailCase{1.0, 0}, FailCase{3.0, 1}, FailCase{6.0, 3}));

} // namespace
