#include "Features/GameCore/Impl/GameSceneManagementService.h"

#include "engine/Injection/ThrowIfNull.h"

namespace Features::GameCore::Impl {

using namespace Events::GlobalEvents;

void GameSceneManagementService::Construct(std::shared_ptr<Core::Services::Events::IEventBus> eventBus,
                                           std::shared_ptr<Modules::Analytic::IAnalyticFacade> analyticFacade) {
    _eventBus = Engine::ThrowIfNull(std::move(eventBus), "eventBus");
    _analyticFacade = Engine::ThrowIfNull(std::move(analyticFacade), "analyticFacade");
}

void GameSceneManagementService::Start() {
    _eventBus->Subscribe<BattleStartButtonClickedEvent>(Engine::Bind(this, &GameSceneManagementService::OnBattleStartButtonClicked));
    _eventBus->Subscribe<BackToMenuButtonClickedEvent>(Engine::Bind(this, &GameSceneManagementService::OnBackToMenuButtonClicked));
    _eventBus->Subscribe<RestartButtonClickedEvent>(Engine::Bind(this, &GameSceneManagementService::OnRestartButtonClicked));
    _analyticFacade->ReportApplicationLaunchFinished();
}

void GameSceneManagementService::OnDestroy() {
    if (!_eventBus) {
        return;
    }
    _eventBus->Unsubscribe<BattleStartButtonClickedEvent>(Engine::Bind(this, &GameSceneManagementService::OnBattleStartButtonClicked));
    _eventBus->Unsubscribe<BackToMenuButtonClickedEvent>(Engine::Bind(this, &GameSceneManagementService::OnBackToMenuButtonClicked));
    _eventBus->Unsubscribe<RestartButtonClickedEvent>(Engine::Bind(this, &GameSceneManagementService::OnRestartButtonClicked));
}

void GameSceneManagementService::OnBattleStartButtonClicked(BattleStartButtonClickedEvent&) {}
void GameSceneManagementService::OnBackToMenuButtonClicked(BackToMenuButtonClickedEvent&) {}
void GameSceneManagementService::OnRestartButtonClicked(RestartButtonClickedEvent&) {}

} // namespace Features::GameCore::Impl
