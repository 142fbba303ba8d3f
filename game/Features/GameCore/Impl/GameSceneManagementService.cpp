/*
 * Drives the game scene from start-up through menu, battle and level end. Construct stores the
 * services, and Start loads the saved state, subscribes to button and application events, and then
 * opens either the menu or a battle. Button events lead to ClearCurrentLevel and the spawn
 * methods, which share _currentLevelManagementService as the one record of the running level. The
 * level reports back through its completed and failed events, which lead to unlocks, the location
 * change and saving. Saving of progression and location passes through IsSaveLoadEnabled.
 */
#include "Features/GameCore/Impl/GameSceneManagementService.h"

#include "Features/GameLevel/Services/InGameStatsService.h"
#include "Features/UI/Main/Game/Views/IGameView.h"
#include "Features/UI/Main/Game/Views/Impl/GameView.h"
#include "Features/UI/Main/Menu/Views/IMenuView.h"
#include "engine/Injection/ThrowIfNull.h"
#include "engine/Platform/Errors.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Log.h"

namespace Features::GameCore::Impl {

using namespace Events::GlobalEvents;
using GameLevel::Services::LevelManagementService;
namespace AppEvents = Core::Services::Events::ApplicationEvents;

// Has to run before Start. A null dependency throws, so a Construct that returns has set every
// service, and the methods below use them without further tests.
void GameSceneManagementService::Construct(
    std::shared_ptr<Core::Services::Events::IEventBus> eventBus,
    std::shared_ptr<ViewManagement::IViewManagerService> viewManagerService, std::shared_ptr<Engine::IObjectResolver> container,
    std::shared_ptr<Towers::Services::IGameSceneClickService> gameSceneClickService,
    std::shared_ptr<CameraFeature::Services::ICameraShakeService> cameraShakeService,
    std::shared_ptr<Progression::IProgressionService> progressionService,
    std::shared_ptr<Modules::Analytic::IAnalyticFacade> analyticFacade, Engine::Ref<GameLevel::Data::GameSettings> gameSettings,
    std::shared_ptr<Items::IGameItemsManagementService> gameItemsManagementService,
    std::shared_ptr<Locations::ILocationManagementService> locationManagementService) {
    _gameSceneClickService = Engine::ThrowIfNull(std::move(gameSceneClickService), "gameSceneClickService");
    _eventBus = Engine::ThrowIfNull(std::move(eventBus), "eventBus");
    _viewManagerService = Engine::ThrowIfNull(std::move(viewManagerService), "viewManagerService");
    _container = Engine::ThrowIfNull(std::move(container), "container");
    _cameraShakeService = Engine::ThrowIfNull(std::move(cameraShakeService), "cameraShakeService");
    _progressionService = Engine::ThrowIfNull(std::move(progressionService), "progressionService");
    _analyticFacade = Engine::ThrowIfNull(std::move(analyticFacade), "analyticFacade");
    if (!gameSettings) {
        throw Engine::ArgumentNullError("gameSettings");
    }
    _gameSettings = gameSettings;
    _gameItemsManagementService = Engine::ThrowIfNull(std::move(gameItemsManagementService), "gameItemsManagementService");
    _locationManagementService = Engine::ThrowIfNull(std::move(locationManagementService), "locationManagementService");
}

void GameSceneManagementService::Start() {
    // One pointer stands for the whole injection, since Construct either sets them all or throws.
    if (!_eventBus) {
        Engine::Log::Error("GameSceneManagementService: not injected; the game scene has no flow");
        return;
    }
    // Comes before the subscriptions, so that no pause, focus or quit handler can save
    // progressions that have not been loaded yet.
    _progressionService->LoadProgressionEvents();
    Subscribe<BattleStartButtonClickedEvent>(&GameSceneManagementService::OnBattleStartButtonClicked);
    Subscribe<BackToMenuButtonClickedEvent>(&GameSceneManagementService::OnBackToMenuButtonClicked);
    Subscribe<RestartButtonClickedEvent>(&GameSceneManagementService::OnRestartButtonClicked);
    Subscribe<AppEvents::ApplicationPauseChangedEvent>(&GameSceneManagementService::OnApplicationPauseChanged);
    Subscribe<AppEvents::ApplicationFocusChangedEvent>(&GameSceneManagementService::OnApplicationFocusChanged);
    Subscribe<AppEvents::ApplicationQuittingEvent>(&GameSceneManagementService::OnApplicationQuitting);
    _cameraShakeService->Initialize();
    _gameSceneClickService->Initialize();
    // The items and the location must be loaded before the branch below, because starting a battle
    // reads the current level from the location service.
    LoadGameSettings();
    ClearCurrentLevel();
    // The first launch skips the menu. If no level can be spawned, the spawn logs a warning and
    // the menu is not opened in its place.
    if (_analyticFacade->IsFirstLaunch()) {
        SpawnCurrentLevelAndStartBattle();
    } else {
        OpenMenu();
    }
    // Kept last, so that both IsFirstLaunch reads, the one above and the one in LoadGameSettings,
    // happen before the launch is reported as finished.
    _analyticFacade->ReportApplicationLaunchFinished();
}

// T selects both the event and the handler's parameter type, so a handler for another event does
// not compile. The returned subscription is kept in the list until OnDestroy.
template <typename T> void GameSceneManagementService::Subscribe(void (GameSceneManagementService::*handler)(T&)) {
    _subscriptions.push_back(_eventBus->Subscribe<T>(Engine::Bind(this, handler)));
}

void GameSceneManagementService::OnDestroy() {
    _subscriptions.clear();
}

void GameSceneManagementService::OnBattleStartButtonClicked(BattleStartButtonClickedEvent&) {
    SpawnCurrentLevelAndStartBattle();
}

void GameSceneManagementService::OnBackToMenuButtonClicked(BackToMenuButtonClickedEvent&) {
    // Goes first, so that popups queued by the battle are dropped before the menu is requested.
    ClearCurrentLevel();
    OpenMenu();
}

void GameSceneManagementService::OnRestartButtonClicked(RestartButtonClickedEvent&) {
    // The spawn clears too, but only after its checks for a level and a template. Clearing here
    // removes the old battle even when those checks stop the new one.
    ClearCurrentLevel();
    SpawnCurrentLevelAndStartBattle();
}

void GameSceneManagementService::LoadGameSettings() {
    // The flag chooses between the configured start items and the saved list.
    _gameItemsManagementService->LoadUnlockedItems(_analyticFacade->IsFirstLaunch());
    _locationManagementService->LoadLocation();
}

void GameSceneManagementService::SpawnCurrentLevelAndStartBattle() {
    GameLevel::Data::LevelSettings* levelSettings = _locationManagementService->CurrentLevelSettings().TryGet();
    if (!levelSettings) {
        Engine::Log::Warning("GameSceneManagementService: the current location names no level; no battle starts");
        return;
    }
    SpawnLevelAndStartBattle(*levelSettings);
}

void GameSceneManagementService::SpawnLevelAndStartBattle(GameLevel::Data::LevelSettings& levelSettings) {
    // Tested before the clear below, so a level without a template leaves a running battle
    // untouched.
    if (!levelSettings.LevelPrefab()) {
        Engine::Log::Warning("GameSceneManagementService: the level '" + levelSettings.LevelName() + "' has no template");
        return;
    }
    // A second start while a level exists (two quick presses) replaces it, as a restart does.
    ClearCurrentLevel();
    LevelManagementService* level = _container->Instantiate(levelSettings.LevelPrefab(), _levelContainer.TryGet());
    if (!level) {
        return;
    }
    // Recorded before the battle starts, so that a clear requested during InitializeAndStartBattle
    // can already find this level.
    _currentLevelManagementService = level;
    OpenBattleDisplay(*level);
    level->transform().SetLocalPosition(Engine::Vector3::zero());
    level->InitializeAndStartBattle(levelSettings, _locationManagementService->CurrentLevelIndex(),
                                    _locationManagementService->CurrentWorldIndex());
    level->LevelCompleted += Engine::Bind(this, &GameSceneManagementService::OnLevelCompleted);
    level->LevelFailed += Engine::Bind(this, &GameSceneManagementService::OnLevelFailed);
}

void GameSceneManagementService::ClearCurrentLevel() {
    // TryGet gives null when there is no live level. The method then does nothing at all, and the
    // popup queue is left alone too.
    LevelManagementService* level = _currentLevelManagementService.TryGet();
    if (!level) {
        return;
    }
    // The handlers come off before the object is destroyed, so a level on its way out can't unlock
    // items or advance the location. Each binding must name the same object and method as the one
    // added in SpawnLevelAndStartBattle.
    level->LevelCompleted -= Engine::Bind(this, &GameSceneManagementService::OnLevelCompleted);
    level->LevelFailed -= Engine::Bind(this, &GameSceneManagementService::OnLevelFailed);
    Engine::Object::Destroy(&level->gameObject());
    // Whatever waits on the popup layer now was asked for by this battle; the popup that is
    // open closes on its own button.
    _viewManagerService->DropQueuedViews(ViewManagement::Data::ViewLayer::PopupView);
}

void GameSceneManagementService::OpenMenu() {
    // The error stops here, so a menu that fails to open does not keep Start from reporting the
    // end of the launch.
    try {
        _viewManagerService->OpenView<UI::Main::Menu::Views::IMenuView>();
    } catch (const std::exception& error) {
        Engine::Log::Error("GameSceneManagementService: the menu could not open: " + Engine::DescribeException(error));
    }
}

// Read before the battle starts: the display shows the level's stats as they begin.
void GameSceneManagementService::OpenBattleDisplay(const LevelManagementService& level) {
    const GameLevel::Services::InGameStatsService* stats = level.InGameStatsService().TryGet();
    using GameView = UI::Main::Game::Views::Impl::GameView;
    // A level without stats still gets its display, filled with level 0 and zero experience. With
    // stats of level 3 and 40 experience out of 100, the data is created from 3, 40 and 100.
    const GameView::GameViewData data = stats ? GameView::GameViewData::Create(stats->PlayerLevel(), stats->PlayerExperience(),
                                                                               stats->PlayerExperienceToNextLevel())
                                              : GameView::GameViewData::Create(0, 0.0f, 0.0f);
    // A display that fails to open is only logged; the caller goes on and starts the battle
    // without it.
    try {
        _viewManagerService->OpenView<UI::Main::Game::Views::IGameView>(data);
    } catch (const std::exception& error) {
        Engine::Log::Error("GameSceneManagementService: the battle display could not open: " +
                           Engine::DescribeException(error));
    }
}

void GameSceneManagementService::OnLevelCompleted() {
    // The rewards are read before GoToNextLevel, because afterwards the current level is a
    // different one. Finishing the second level must unlock the second level's items, not the
    // third's.
    if (const GameLevel::Data::LevelSettings* levelSettings = _locationManagementService->CurrentLevelSettings().TryGet()) {
        UnlockItems(*levelSettings);
    }
    _locationManagementService->GoToNextLevel();
    // Runs after the advance, so the saved location is the level to play next.
    SaveGameProgress();
}

// A defeat unlocks nothing and leaves the location where it is, so the same level is played again.
void GameSceneManagementService::OnLevelFailed() { SaveGameProgress(); }

// Asks for the unlock popup with each item. Items that are already unlocked are ignored by
// UnlockItem, so winning a level again neither repeats their popup nor resets their flags. Empty
// references in the lists are skipped.
void GameSceneManagementService::UnlockItems(const GameLevel::Data::LevelSettings& levelSettings) {
    for (const auto& tower : levelSettings.UnLockTowers()) {
        if (const auto* settings = tower.TryGet()) {
            _gameItemsManagementService->UnlockItem(settings->ItemStringId(), true);
        }
    }
    for (const auto& ingredient : levelSettings.UnLockIngredients()) {
        if (const auto* settings = ingredient.TryGet()) {
            _gameItemsManagementService->UnlockItem(settings->ItemStringId(), true);
        }
    }
}

void GameSceneManagementService::OnApplicationPauseChanged(AppEvents::ApplicationPauseChangedEvent& event) {
    // Only entering the pause saves; resuming has nothing new to store.
    if (event.IsPaused) {
        SaveProgressionSteps();
    }
}

void GameSceneManagementService::OnApplicationFocusChanged(AppEvents::ApplicationFocusChangedEvent& event) {
    // Only losing the focus saves. A pause and a focus loss may both arrive, in which case the
    // same steps are simply saved twice.
    if (!event.HasFocus) {
        SaveProgressionSteps();
    }
}

void GameSceneManagementService::OnApplicationQuitting(AppEvents::ApplicationQuittingEvent&) {
    SaveProgressionSteps();
}

// Progressions and location are saved under one check, so the switch turns both on or off
// together. Unlocked items are not part of this; their own service saves them.
void GameSceneManagementService::SaveGameProgress() {
    if (!IsSaveLoadEnabled()) {
        return;
    }
    _progressionService->SaveProgressions();
    _locationManagementService->SaveLocation();
}

// Only the steps: the location changes when a level ends, and is saved then.
void GameSceneManagementService::SaveProgressionSteps() {
    if (IsSaveLoadEnabled()) {
        _progressionService->SaveProgressions();
    }
}

bool GameSceneManagementService::IsSaveLoadEnabled() const {
    const GameLevel::Data::GameSettings* settings = _gameSettings.TryGet();
    // A missing settings asset counts as saving switched off.
    return settings && settings->EnableSaveLoad();
}

} // namespace Features::GameCore::Impl
