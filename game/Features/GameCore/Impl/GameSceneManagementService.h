#pragma once
#include <memory>

#include "Core/Services/Events/IEventBus.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/GameCore/IGameSceneManagementService.h"
#include "Modules/Analytic/IAnalyticService.h"
#include "engine/Injection/Injectable.h"
#include "engine/Objects/Behaviour.h"

namespace Features::GameCore::Impl {

/// The game scene's flow: at the scene's start it restores the saved state and reports the
/// finished launch; it answers the menu's and popups' buttons. The battle, menu, item and
/// location steps join as those services are built.
class GameSceneManagementService final : public Engine::Injectable<GameSceneManagementService, Engine::Behaviour>,
                                         public IGameSceneManagementService {
public:
    void Construct(std::shared_ptr<Core::Services::Events::IEventBus> eventBus,
                   std::shared_ptr<Modules::Analytic::IAnalyticFacade> analyticFacade);

    void Start() override;
    void OnDestroy() override;

    template <typename Fields>
    static void Describe(Fields&) {}

private:
    void OnBattleStartButtonClicked(Events::GlobalEvents::BattleStartButtonClickedEvent&);
    void OnBackToMenuButtonClicked(Events::GlobalEvents::BackToMenuButtonClickedEvent&);
    void OnRestartButtonClicked(Events::GlobalEvents::RestartButtonClickedEvent&);

    std::shared_ptr<Core::Services::Events::IEventBus> _eventBus;
    std::shared_ptr<Modules::Analytic::IAnalyticFacade> _analyticFacade;
};

} // namespace Features::GameCore::Impl
