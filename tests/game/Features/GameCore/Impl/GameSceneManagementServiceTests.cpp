// The game-scene flow over the shipped content: the first launch goes into a battle, later
// launches wait on the menu, and the buttons' bus events start, replace or remove the level.
#include "Features/Events/GlobalEvents.h"
#include "Features/GameCore/Impl/GameSceneManagementService.h"
#include "Features/GameCore/Locations/ILocationManagementService.h"
#include "Features/UI/Main/Game/Views/Impl/GameView.h"
#include "Features/UI/Main/Menu/Views/Impl/MenuView.h"
#include "Features/UI/Popups/InGameSettings/Views/Impl/InGameSettingsPopupView.h"
#include "Features/UI/Popups/Win/Views/Impl/WinPopupView.h"
#include "Features/ViewManagement/IViewManagerService.h"
#include "engine/Platform/Application.h"
#include "engine/Time/Time.h"
#include "engine/UI/Button.h"
#include "Support/BootFixture.h"
#include "engine/Backends/Headless/HeadlessDriver.h"
#include "engine/Injection/LifetimeScope.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Storage/Preferences.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using Features::GameCore::Impl::GameSceneManagementService;
using Features::UI::Main::Game::Views::Impl::GameView;
using Features::UI::Main::Menu::Views::Impl::MenuView;
using Features::GameLevel::Services::LevelManagementService;
namespace GlobalEvents = Features::Events::GlobalEvents;

// Works on the booted game from outside: input goes in as events on the application's bus, and
// state is read from live objects and resolved services. The helpers look everything up anew on
// each call, so they stay usable after a relaunch or after a level has been replaced.
class GameSceneFlowTest : public GameTests::BootFixture {
  protected:
    // A failed ASSERT only leaves this function, not the test that called it. That is why callers
    // wrap it in ASSERT_NO_FATAL_FAILURE.
    void Boot() {
        ASSERT_TRUE(BootToGameScene());
        driver.Step(2);
        ASSERT_NE(Flow(), nullptr);
    }

    // A later start of the game on the same device: a fresh runtime over the same data folder.
    void Relaunch() {
        restarted = std::make_unique<Engine::HeadlessDriver>();
        Engine::Preferences::ResetForTests("");
        ASSERT_NO_FATAL_FAILURE(Boot());
    }

    // Gives null when the scope does not exist, is not built yet or cannot resolve the type, so
    // callers check the result before using it.
    template <typename T> static std::shared_ptr<T> Resolve(const char* scope) {
        Engine::LifetimeScope* found = Engine::LifetimeScope::Find(scope);
        return found && found->IsBuilt() ? found->container().TryResolve<T>() : nullptr;
    }
    // Does nothing when the bus cannot be resolved. A test has to boot first, or its events vanish
    // without an error.
    static void Publish(auto event) {
        if (const auto bus = Resolve<Core::Services::Events::IEventBus>("ApplicationContextInstaller")) {
            bus->Publish(event);
        }
    }
    static GameSceneManagementService* Flow() { return Engine::FindObjectOfType<GameSceneManagementService>(); }
    // Null has two meanings: there is no flow service, or it has no level at the moment.
    static LevelManagementService* Level() { return Flow() ? Flow()->CurrentLevel().TryGet() : nullptr; }
    // -1 means that the location service is missing, which keeps it apart from index 0, the first
    // level.
    static int SavedLevelIndex() {
        const auto locations =
            Resolve<Features::GameCore::Locations::ILocationManagementService>("GameGlobalContextInstaller");
        return locations ? locations->CurrentLevelIndex() : -1;
    }

    std::unique_ptr<Engine::HeadlessDriver> restarted;
};

TEST_F(GameSceneFlowTest, FirstLaunchGoesIntoTheBattleAndTheNextLaunchWaitsForTheStartButton) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    // Nothing has been published yet, so the level comes from the launch itself.
    ASSERT_NE(Level(), nullptr) << "no menu before the first battle";
    EXPECT_EQ(Level()->LevelState(), Features::GameLevel::Data::LevelState::InProgress);
    EXPECT_NE(Engine::FindObjectOfType<GameView>(), nullptr);
    EXPECT_EQ(Engine::FindObjectOfType<MenuView>(), nullptr);

    ASSERT_NO_FATAL_FAILURE(Relaunch());
    EXPECT_EQ(Level(), nullptr);
    EXPECT_NE(Engine::FindObjectOfType<MenuView>(), nullptr) << "the menu opens instead";
    Publish(GlobalEvents::BattleStartButtonClickedEvent{});
    driver.Step(1);
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->LevelState(), Features::GameLevel::Data::LevelState::InProgress);
    EXPECT_NE(Engine::FindObjectOfType<GameView>(), nullptr) << "the battle display replaces the menu";
}

TEST_F(GameSceneFlowTest, AWinAdvancesTheLocationAndTheProgressSurvivesARelaunch) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    Publish(GlobalEvents::HotKeyEvents::WinBattleHotKeyPressedEvent{});
    // Read without stepping a frame, so the index has to move from 0 to 1 while the event is being
    // published.
    EXPECT_EQ(SavedLevelIndex(), 1);

    ASSERT_NO_FATAL_FAILURE(Relaunch());
    EXPECT_EQ(SavedLevelIndex(), 1) << "the advanced location was saved";
    Publish(GlobalEvents::BattleStartButtonClickedEvent{});
    // The new level likewise exists as soon as the event returns.
    EXPECT_NE(Level(), nullptr);
}

TEST_F(GameSceneFlowTest, RestartAfterALossReplacesTheLevelWithTheSameOne) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    // Kept to compare with the level that follows. It may be used only until the next step, when
    // the old level goes away.
    LevelManagementService* lost = Level();
    ASSERT_NE(lost, nullptr);
    Publish(GlobalEvents::HotKeyEvents::LoseBattleHotKeyPressedEvent{});
    Publish(GlobalEvents::RestartButtonClickedEvent{});
    ASSERT_NE(Level(), nullptr);
    EXPECT_NE(Level(), lost);
    // No frame has run since the restart, so the old object is only marked and still in memory.
    // That makes it valid to read here, and its address cannot have been reused by the new level.
    EXPECT_TRUE(lost->gameObject().IsDestroyRequested());
    // A loss leaves the index at 0, so the same level is played again.
    EXPECT_EQ(SavedLevelIndex(), 0);
    // Carries out the destruction; before this step the old level could still be counted beside
    // the new one.
    driver.Step(1);
    EXPECT_EQ(Engine::FindObjectsOfType<LevelManagementService>().size(), 1u) << "one level at a time";
}

TEST_F(GameSceneFlowTest, BackToMenuMidBattleRemovesTheLevelWithoutAdvancing) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    Publish(GlobalEvents::BackToMenuButtonClickedEvent{});
    driver.Step(1);
    EXPECT_EQ(Level(), nullptr);
    EXPECT_TRUE(Engine::FindObjectsOfType<LevelManagementService>().empty());
    // Leaving counts as neither a win nor progress, so the index stays where it was.
    EXPECT_EQ(SavedLevelIndex(), 0);
}

// The battle display's settings popup asked for while the win popup is open waits behind it;
// going back to the menu takes it away with the battle, so the menu is not left paused under
// a popup about a battle that is gone.
TEST_F(GameSceneFlowTest, PopupsWaitingForTheBattleGoWithItsLevel) {
    using SettingsPopup = Features::UI::Popups::InGameSettings::Views::Impl::InGameSettingsPopupView;
    ASSERT_NO_FATAL_FAILURE(Boot());
    Publish(GlobalEvents::HotKeyEvents::WinBattleHotKeyPressedEvent{});
    driver.Step(2);
    auto* win = Engine::FindObjectOfType<Features::UI::Popups::Win::Views::Impl::WinPopupView>();
    ASSERT_NE(win, nullptr);
    const auto views = Resolve<Features::ViewManagement::IViewManagerService>("GameGlobalContextInstaller");
    ASSERT_NE(views, nullptr);
    // The request is accepted while the win popup is open, but no settings popup object exists
    // yet, as the next check shows.
    views->OpenView<SettingsPopup>();
    ASSERT_EQ(Engine::FindObjectOfType<SettingsPopup>(), nullptr) << "it waits behind the win popup";

    Engine::Button* backToMenu = nullptr;
    // Looks for the button by its object name inside the win popup. Clicking it takes the popup's
    // own path, closing included, which publishing the menu event directly would bypass.
    for (Engine::Button* button : win->gameObject().GetComponentsInChildren<Engine::Button>()) {
        if (button->gameObject().name() == "BackToMenuButton") {
            backToMenu = button;
        }
    }
    ASSERT_NE(backToMenu, nullptr);
    backToMenu->onClick().Invoke();
    // Time enough for the popup to close and the menu to open, and for a popup still waiting to
    // have appeared.
    driver.RunForSeconds(3.0);

    EXPECT_NE(Engine::FindObjectOfType<MenuView>(), nullptr);
    EXPECT_EQ(Engine::FindObjectOfType<SettingsPopup>(), nullptr);
    // A pause left over from either popup would show here as a scale other than 1.
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << "nothing holds the menu paused";
}

// One way of leaving the game. `name` becomes part of the test's name, so it has to be unique and
// made of letters, digits or underscores.
struct LeaveCase {
    const char* name;
    std::function<void()> leave;
};

// Runs the same flow fixture once for each LeaveCase.
class ProgressionSaveTest : public GameSceneFlowTest, public ::testing::WithParamInterface<LeaveCase> {};

// A step reached mid-battle is kept however the player leaves the game, not only when a level
// ends.
TEST_P(ProgressionSaveTest, StepsReachedMidBattleSurviveLeavingTheGame) {
    using Features::Progression::IProgressionService;
    ASSERT_NO_FATAL_FAILURE(Boot());
    const auto progression = Resolve<IProgressionService>("ApplicationContextInstaller");
    ASSERT_NE(progression, nullptr);
    progression->ReportSingleProgressionEventExecuted("step_seen_mid_battle");

    // The level is still in progress, and this call is the last thing to happen before the
    // relaunch.
    GetParam().leave();

    ASSERT_NO_FATAL_FAILURE(Relaunch());
    // Resolved again on purpose: the earlier pointer belongs to the first run and would still hold
    // the step in memory, whether or not it was saved.
    const auto relaunched = Resolve<IProgressionService>("ApplicationContextInstaller");
    ASSERT_NE(relaunched, nullptr);
    EXPECT_TRUE(relaunched->IsSingleProgressionIdExecuted("step_seen_mid_battle"));
}

// The three cases are a pause, a loss of focus and a quit, sent as application notifications. The
// last argument turns the case name into the test's suffix, as in ".../Paused".
INSTANTIATE_TEST_SUITE_P(Cases, ProgressionSaveTest,
                         ::testing::Values(LeaveCase{"Paused", [] { Engine::Application::NotifyPauseChanged(true); }},
                                           LeaveCase{"LostFocus", [] { Engine::Application::NotifyFocusChanged(false); }},
                                           LeaveCase{"Quit", [] { Engine::Application::NotifyQuitting(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSceneFlowTest, TwoStartPressesLeaveOneBattle) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    // The first launch has already started a battle, so this single event is the second start. One
    // level has to remain after a frame, whichever of the two it is.
    Publish(GlobalEvents::BattleStartButtonClickedEvent{});
    driver.Step(1);
    EXPECT_EQ(Engine::FindObjectsOfType<LevelManagementService>().size(), 1u);
}

} // namespace
