/*
 * Drives a whole level through the shared battle fixture and checks how it starts, ends, reports
 * and cleans up. Start hands the waves to the level, the driver advances time frame by frame, and
 * hits on the main point or hot key events on the bus try to push the level to an end. Results are
 * read from what the fixture records: analytics calls, view requests, win and loss counters and
 * the log. Settings have to be in place before Start. The construction test bypasses this path and
 * calls Construct directly with null arguments.
 */
#include "Features/GameLevel/BattleFixture.h"
#include "Support/CaseName.h"
#include "Features/UI/Popups/Fail/Views/IFailPopupView.h"
#include "Features/UI/Popups/Unlock/Views/Impl/UnlockPopupView.h"
#include "Features/UI/Popups/Win/Views/IWinPopupView.h"

#include <gtest/gtest.h>

using namespace GameLevelTests;
using Data::LevelState;
using Data::WaveType;
using Features::GameCore::Data::UnlockItemViewDto;
namespace HotKeys = GlobalEvents::HotKeyEvents;
namespace Popups = Features::UI::Popups;

namespace {

class LevelManagementServiceTest : public BattleFixture {};

TEST_F(LevelManagementServiceTest, WinIsReportedOnceAndAWonLevelCannotFail) {
    Start({Wave(WaveType::Default, 5.0f, {})}, 4, 2);
    // The repeated start must leave nothing but a warning: a second run would add another "start 4
    // 2" to the analytics calls compared below.
    level->InitializeAndStartBattle(*levelSettings, 4, 2); // a level starts once
    // One frame is enough to win, because the only wave is empty and its 5 s are not waited for.
    driver.Step(1);
    ASSERT_EQ(level->LevelState(), LevelState::Completed);

    mainPoint->TakeDamage(1000.0f); // a late hit after the win
    // Both hot keys are tried after the end, so neither a loss nor a second win may get through
    // once the state is Completed.
    bus->Publish(HotKeys::LoseBattleHotKeyPressedEvent{});
    bus->Publish(HotKeys::WinBattleHotKeyPressedEvent{});

    EXPECT_EQ(analytics->calls, (std::vector<std::string>{"start 4 2", "complete 4 2"}));
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    EXPECT_EQ(level->LevelState(), LevelState::Completed);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "a level starts once"));
    const auto winPopups = services.views->ArgumentsOf<Popups::Win::Views::IWinPopupView>();
    ASSERT_EQ(winPopups.size(), 1u);
    const auto* unlocked = Features::ViewManagement::ViewArgument<std::vector<UnlockItemViewDto>>(winPopups[0], 0);
    ASSERT_NE(unlocked, nullptr);
    EXPECT_TRUE(unlocked->empty()) << "the level unlocks nothing";
    // Counts requests for views of every type, so it also catches a popup that the typed lookup
    // above would not list.
    EXPECT_EQ(services.views->requests.size(), 1u) << "no fail popup after the win";
}

struct UnlockCase {
    // Becomes the suffix of the generated test name, so it has to be unique within the suite.
    const char* name;
    // An empty list stands for the case in which no popup may open.
    std::vector<std::string> flaggedIds;
};

class UnlockPopupTest : public BattleFixture, public ::testing::WithParamInterface<UnlockCase> {};

// Items flagged for the popup are shown 1 s after the start and reported shown, in list order;
// without any, no popup opens and nothing is reported.
TEST_P(UnlockPopupTest, FlaggedItemsOpenTheUnlockPopupOneSecondAfterTheStart) {
    for (const std::string& id : GetParam().flaggedIds) {
        services.items->popupItems.push_back(UnlockItemViewDto::Build("Name " + id, id, {}));
    }
    // The bot is due after 1000 s in a wave of 100 s, so it does not appear and the wave outlasts
    // the test. An empty wave would be won after one frame, and its win popup would spoil the
    // check for no requests.
    Start({Wave(WaveType::Default, 100.0f, {Bots(1, 1000.0f)})});
    // The two runs bracket the delay: nothing may be requested at 0.9 s, and the popup must be
    // there at 1.1 s.
    driver.RunForSeconds(0.9);
    EXPECT_TRUE(services.views->requests.empty());

    driver.RunForSeconds(0.2);

    const auto popups = services.views->ArgumentsOf<Popups::Unlock::Views::Impl::UnlockPopupView>();
    if (GetParam().flaggedIds.empty()) {
        EXPECT_TRUE(popups.empty());
        EXPECT_TRUE(services.items->popupReports.empty());
        return;
    }
    // These are assertions rather than expectations because the next lines index into the lists
    // and dereference the pointer.
    ASSERT_EQ(popups.size(), 1u);
    ASSERT_EQ(popups[0].size(), 1u);
    const auto* shown = Features::ViewManagement::ViewArgument<std::vector<UnlockItemViewDto>>(popups[0], 0);
    ASSERT_NE(shown, nullptr);
    std::vector<std::string> shownIds;
    for (const UnlockItemViewDto& item : *shown) {
        shownIds.push_back(item.ItemStringId());
    }
    EXPECT_EQ(shownIds, GetParam().flaggedIds);
    // The outer list has a single entry, so both ids must arrive in one report, {{"LaserTower",
    // "FrostCrystal"}}, not in a report per item.
    EXPECT_EQ(services.items->popupReports, std::vector<std::vector<std::string>>{GetParam().flaggedIds});
}

INSTANTIATE_TEST_SUITE_P(Cases, UnlockPopupTest,
                         ::testing::Values(UnlockCase{"None", {}}, UnlockCase{"Two", {"LaserTower", "FrostCrystal"}}),
                         GameTests::CaseName{});

TEST_F(LevelManagementServiceTest, MainPointStartsWithTheLevelsHealthAndItsHitsArePublished) {
    // Declared before the subscription because the handler captures it by reference.
    int damagedEvents = 0;
    const auto damaged = bus->Subscribe<GlobalEvents::MainPointDamagedEvent>(
        [&](GlobalEvents::MainPointDamagedEvent&) { ++damagedEvents; });
    levelSettings->SetMainPointInitialHealth(120.0f);
    Start({Wave(WaveType::Default, 5.0f, {Bots(1, 1.0f)})});
    EXPECT_EQ(mainPoint->CurrentHealth(), 120.0f);

    // The direct hit takes 120 to 110. The damage key and the heal key then have to cancel out,
    // which leaves 110, and healing must not count as a damage event, which leaves two events.
    mainPoint->TakeDamage(10.0f);
    bus->Publish(HotKeys::MainPointTakeDamageHotKeyPressedEvent{});
    bus->Publish(HotKeys::HealMainPointHotKeyPressedEvent{});

    EXPECT_EQ(damagedEvents, 2);
    EXPECT_EQ(mainPoint->CurrentHealth(), 110.0f);
    EXPECT_EQ(level->LevelState(), LevelState::InProgress);
}

TEST_F(LevelManagementServiceTest, DestroyingTheLevelLeavesNoHandlerOnTheBusOrTheMainPoint) {
    // This main point is not part of the level object, so it outlives the level and its handler
    // counts can still be read at the end.
    auto* outsideMainPoint =
        Engine::GameObject::Create("OutsideMainPoint")->AddComponent<Features::MainPoints::MainPoint>();
    level->Assemble({spawner, gameSettings, outsideMainPoint, &levelObject->transform()});
    // Taken after assembly but before the start, so the difference is what the running level
    // itself subscribes.
    const std::size_t handlersBefore = bus->HandlerCount();
    Start({Wave(WaveType::Default, 5.0f, {Bots(1, 1.0f)})});
    driver.Step(1);
    // Without this check the test would also pass for a level that never subscribed to anything.
    ASSERT_GT(bus->HandlerCount(), handlersBefore);

    Engine::Object::Destroy(levelObject);
    // The counts are read a frame later, so a removal that waits for the end of the frame is
    // included.
    driver.Step(1);

    EXPECT_EQ(bus->HandlerCount(), handlersBefore);
    EXPECT_EQ(outsideMainPoint->OnDestroyed.Count(), 0u);
    EXPECT_EQ(outsideMainPoint->OnDamaged.Count(), 0u);
}

class LevelManagementConstructTest : public BattleFixture, public ::testing::WithParamInterface<int> {};

// The dependencies in the order of the construction call.
const char* const kDependencyNames[] = {"eventBus",           "viewManagerService",         "progressionService",
                                        "container",          "inGameCardsService",         "gameItemsManagementService",
                                        "analyticFacade"};

// The parameter is how many leading dependencies are given; the next one is named.
TEST_P(LevelManagementConstructTest, FirstMissingDependencyIsNamed) {
    const int given = GetParam();
    // Passes the first `given` services on and turns the rest into null pointers of the same type.
    // With given = 2, indexes 0 and 1 are real, index 2 is the first null, and the error must name
    // "progressionService", although the later ones are null too.
    auto pick = [given](int index, auto service) { return index < given ? service : nullptr; };
    try {
        level->Construct(pick(0, std::shared_ptr<Core::Services::Events::IEventBus>(bus)),
                         pick(1, std::shared_ptr<Features::ViewManagement::IViewManagerService>(services.views)),
                         pick(2, std::shared_ptr<Features::Progression::IProgressionService>(services.progression)),
                         pick(3, std::shared_ptr<Engine::IObjectResolver>(container)),
                         pick(4, container->Resolve<Services::IInGameCardsService>()),
                         pick(5, std::shared_ptr<Features::GameCore::Items::IGameItemsManagementService>(services.items)),
                         pick(6, std::shared_ptr<Modules::Analytic::IAnalyticFacade>(analytics)));
        // Reached only if Construct accepted the null; it ends the test as failed without passing
        // through the catch block.
        FAIL() << "no error";
    } catch (const Engine::ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), kDependencyNames[given]);
    }
}

// The range excludes 7, so at least one dependency is missing in each case and the parameter is a
// valid index into the names.
INSTANTIATE_TEST_SUITE_P(Cases, LevelManagementConstructTest, ::testing::Range(0, 7),
                         [](const auto& info) { return std::string("Without_") + kDependencyNames[info.param]; });

struct FailCase {
    const char* name;
    double failAfterSeconds;
    // Zero-based while a wave is running; after the last one it is the total count instead.
    int waveReached;
};

class LevelFailTest : public BattleFixture, public ::testing::WithParamInterface<FailCase> {};

// The loss reports the wave in progress, which equals the number of waves (empty ones counted)
// once all have run; a failed level is never won afterwards.
TEST_P(LevelFailTest, FallenMainPointFailsWithTheWaveReachedAndTheLevelIsNeverWonAfter) {
    const FailCase failCase = GetParam();
    // The waves run from 0 to 2 s and from 2 to 5 s, and the empty third takes no time. The bots
    // are left alive, which keeps the level from being won before the hit in the 6 s case.
    Start({Wave(WaveType::Default, 2.0f, {Bots(1, 0.5f)}), Wave(WaveType::WaveBoss, 3.0f, {Bots(1, 0.5f)}),
           Wave(WaveType::Default, 1.0f, {})},
          3, 1);
    driver.RunForSeconds(failCase.failAfterSeconds);

    mainPoint->TakeDamage(250.0f);
    // Even after the earliest hit, at 1 s, this runs to 9 s, well past the last wave. With the
    // bots killed and the win key pressed as well, the time, the bots and the key have each had a
    // chance to cause a win.
    driver.RunForSeconds(8.0);
    KillAll();
    bus->Publish(HotKeys::WinBattleHotKeyPressedEvent{});

    const std::string fail = "fail 3 1 " + std::to_string(failCase.waveReached);
    EXPECT_EQ(analytics->calls, (std::vector<std::string>{"start 3 1", fail}));
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(level->LevelState(), LevelState::Failed);
    // For the spawner, completed means that the level is over, whether won or lost.
    EXPECT_TRUE(spawner->LevelCompleted());
    const auto failPopups = services.views->ArgumentsOf<Popups::Fail::Views::IFailPopupView>();
    ASSERT_EQ(failPopups.size(), 1u);
    // Unlike the win popup, which carries the list of unlocked items, the fail popup is requested
    // without arguments.
    EXPECT_TRUE(failPopups[0].empty());
    EXPECT_TRUE(services.views->ArgumentsOf<Popups::Win::Views::IWinPopupView>().empty());
}

// At 1 s the first wave runs (index 0), at 3 s the boss wave (index 1), and at 6 s all three are
// behind, so 3 is reported.
INSTANTIATE_TEST_SUITE_P(Cases, LevelFailTest,
                         ::testing::Values(FailCase{"InTheFirstWave", 1.0, 0}, FailCase{"InTheBossWave", 3.0, 1},
                                           FailCase{"AfterTheLastWave", 6.0, 3}),
                         GameTests::CaseName{});

} // namespace
