#pragma once
#include <memory>
#include <vector>

#include "Core/Services/Events/IEventBus.h"
#include "Features/Initialization/APreloadingService.h"
#include "Modules/Advertisement/IAdvertisementService.h"
#include "Modules/Analytic/IAnalyticService.h"
#include "Modules/RemoteConfigs/IRemoteConfigsFacade.h"
#include "engine/Injection/TypeList.h"

namespace Features::Initialization::Impl {

/// Initialises analytics (which starts the publishing SDK), waits for the SDK's ready signal,
/// then initialises remote configuration and adverts.
///
/// Beyond the plain sequence: a ready signal that has not come after
/// StartupSettings::ReadySignalTimeoutSeconds of real time is given up on with a warning, and a
/// failing module initialisation is logged; in both cases the start-up goes on, so the game
/// never hangs on the preloading screen.
class ExternalModulesPreloadingService final : public IExternalModulesPreloadingService {
public:
    using Interfaces = Engine::TypeList<IExternalModulesPreloadingService>;

    ExternalModulesPreloadingService(std::shared_ptr<Modules::Analytic::IAnalyticFacade> analyticFacade,
                                     std::shared_ptr<Modules::RemoteConfigs::IRemoteConfigsFacade> remoteConfigsFacade,
                                     std::shared_ptr<Modules::Advertisement::IAdvertisementFacade> advertisementFacade,
                                     std::shared_ptr<Core::Services::Events::IEventBus> eventBus);

    ~ExternalModulesPreloadingService() override;
    ExternalModulesPreloadingService(const ExternalModulesPreloadingService&) = delete;
    ExternalModulesPreloadingService& operator=(const ExternalModulesPreloadingService&) = delete;

    Engine::Task<void> InitializeAsync(Engine::CancellationToken token) override;

private:
    struct Preloading;

    Engine::Task<void> InitializeAfterOrreryAsync(Engine::CancellationToken token, std::shared_ptr<Preloading> preloading);
    Engine::Task<void> InitializeRemoteConfigsAsync(Engine::CancellationToken token);
    Engine::Task<void> InitializeAdvertisementAsync(Engine::CancellationToken token);
    Engine::Task<void> GiveUpWaitingAfterTimeout(std::shared_ptr<Preloading> preloading);

    std::shared_ptr<Modules::Analytic::IAnalyticFacade> _analyticFacade;
    std::shared_ptr<Modules::RemoteConfigs::IRemoteConfigsFacade> _remoteConfigsFacade;
    std::shared_ptr<Modules::Advertisement::IAdvertisementFacade> _advertisementFacade;
    std::shared_ptr<Core::Services::Events::IEventBus> _eventBus;
    // The calls waiting for the ready signal or the time-out; the service owns them, so a
    // start-up cut short (a runtime reset) lets them go with the service.
    std::vector<std::shared_ptr<Preloading>> _waitingForReady;
};

} // namespace Features::Initialization::Impl
