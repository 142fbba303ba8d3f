#pragma once
#include <memory>
#include <vector>

#include "Core/Services/Events/ApplicationEvents.h"
#include "Core/Services/Events/IEventBus.h"
#include "Features/CameraFeature/Services/ICameraShakeService.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/GameCore/IGameSceneManagementService.h"
#include "Features/GameCore/Items/IGameItemsManagementService.h"
#include "Features/GameCore/Locations/ILocationManagementService.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/GameLevel/Services/LevelManagementService.h"
#include "Features/Progression/IProgressionService.h"
#include "Features/Towers/Services/IGameSceneClickService.h"
#include "Features/ViewManagement/IViewManagerService.h"
#include "Modules/Analytic/IAnalyticService.h"
#include "engine/Injection/IObjectResolver.h"
#include "engine/Injection/Injectable.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"

namespace Features::GameCore::Impl {

/// The game scene's meta-game loop: at the scene's start it restores the saved state and goes
/// straight into a battle on the very first launch (the menu otherwise); it answers the menu's
/// and popups' buttons by creating, replacing or removing the level object; when a level ends
/// it unlocks the level's rewards, advances the location and saves progress.
///
/// A level that is removed takes with it the popups still waiting for their turn, so none of
/// them opens over the next screen. The progression steps reached mid-battle are also saved
/// when the application is paused, loses the focus or quits: closing the game never loses a
/// step the player has seen.
class GameSceneManagementService final : public Engine::Injectable<GameSceneManagementService, Engine::Behaviour>,
                                         public IGameSceneManagementService {
public:
    void Construct(std::shared_ptr<Core::Services::Events::IEventBus> eventBus,
                   std::shared_ptr<ViewManagement::IViewManagerService> viewManagerService,
                   std::shared_ptr<Engine::IObjectResolver> container,
                   std::shared_ptr<Towers::Services::IGameSceneClickService> gameSceneClickService,
                   std::shared_ptr<CameraFeature::Services::ICameraShakeService> cameraShakeService,
                   std::shared_ptr<Progression::IProgressionService> progressionService,
                   std::shared_ptr<Modules::Analytic::IAnalyticFacade> analyticFacade,
                   Engine::Ref<GameLevel::Data::GameSettings> gameSettings,
                   std::shared_ptr<Items::IGameItemsManagementService> gameItemsManagementService,
                   std::shared_ptr<Locations::ILocationManagementService> locationManagementService);

    void Start() override;
    void OnDestroy() override;

    /// The level object that exists now; unset before the first battle and after back-to-menu.
    const Engine::Ref<GameLevel::Services::LevelManagementService>& CurrentLevel() const {
        return _currentLevelManagementService;
    }

    template <typename Fields>
    static void Describe(Fields& fields) {
        fields.Field("_levelContainer", &GameSceneManagementService::_levelContainer);
    }

private:
    void OnBattleStartButtonClicked(Events::GlobalEvents::BattleStartButtonClickedEvent&);
    void OnBackToMenuButtonClicked(Events::GlobalEvents::BackToMenuButtonClickedEvent&);
    void OnRestartButtonClicked(Events::GlobalEvents::RestartButtonClickedEvent&);
    void OnLevelCompleted();
    void OnLevelFailed();
    void OnApplicationPauseChanged(Core::Services::Events::ApplicationEvents::ApplicationPauseChangedEvent& event);
    void OnApplicationFocusChanged(Core::Services::Events::ApplicationEvents::ApplicationFocusChangedEvent& event);
    void OnApplicationQuitting(Core::Services::Events::ApplicationEvents::ApplicationQuittingEvent&);
    template <typename T> void Subscribe(void (GameSceneManagementService::*handler)(T&));

    void LoadGameSettings();
    void SpawnCurrentLevelAndStartBattle();
    void SpawnLevelAndStartBattle(GameLevel::Data::LevelSettings& levelSettings);
    void ClearCurrentLevel();
    void OpenMenu();
    void OpenBattleDisplay(const GameLevel::Services::LevelManagementService& level);
    void UnlockItems(const GameLevel::Data::LevelSettings& levelSettings);
    void SaveGameProgress();
    void SaveProgressionSteps();
    bool IsSaveLoadEnabled() const;

    Engine::Ref<Engine::Transform> _levelContainer;
    Engine::Ref<GameLevel::Data::GameSettings> _gameSettings;
    std::shared_ptr<Core::Services::Events::IEventBus> _eventBus;
    std::vector<Core::Services::Events::Subscription> _subscriptions;
    std::shared_ptr<ViewManagement::IViewManagerService> _viewManagerService;
    std::shared_ptr<Engine::IObjectResolver> _container;
    Engine::Ref<GameLevel::Services::LevelManagementService> _currentLevelManagementService;
    std::shared_ptr<Towers::Services::IGameSceneClickService> _gameSceneClickService;
    std::shared_ptr<CameraFeature::Services::ICameraShakeService> _cameraShakeService;
    std::shared_ptr<Progression::IProgressionService> _progressionService;
    std::shared_ptr<Modules::Analytic::IAnalyticFacade> _analyticFacade;
    std::shared_ptr<Items::IGameItemsManagementService> _gameItemsManagementService;
    std::shared_ptr<Locations::ILocationManagementService> _locationManagementService;
};

} // namespace Features::GameCore::Impl
