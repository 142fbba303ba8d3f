/*
 * Declares the analytics service and the facade in front of it. The service shares ownership of a
 * model for launch data and of one wrapper for each SDK, and it keeps no event state of its own;
 * the facade passes each call to the service unchanged. Initialize comes first: until the
 * analytics SDK is ready, level events are not sent to it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Core/Services/Events/IEventBus.h"
#include "Modules/Analytic/Data/AnalyticEvent.h"
#include "Modules/Analytic/IAnalyticModel.h"
#include "Modules/Analytic/IAnalyticService.h"
#include "Modules/Analytic/IAnalyticsSdkService.h"
#include "Modules/Analytic/IOrreryService.h"

namespace Modules::Analytic::Impl {

/// Counts launches and reports each level's start, completion and failure to both SDKs.
class AnalyticService final : public IAnalyticService {
public:
    AnalyticService(std::shared_ptr<IAnalyticModel> analyticModel, std::shared_ptr<IAnalyticsSdkService> analyticsSdkService,
                    std::shared_ptr<Core::Services::Events::IEventBus> eventBus, std::shared_ptr<IOrreryService> orreryService);

    // Reflects the analytics SDK alone: it can be false after Initialize, and it says nothing
    // about the publishing SDK.
    bool IsInitialized() const override { return _analyticsSdkService->IsReady(); }
    // Ask before ReportApplicationLaunchFinished, which raises a count of 0 to 1 and so turns this
    // from true to false.
    bool IsFirstLaunch() override { return _analyticModel->LaunchNumber() <= 0; }
    void Initialize() override;
    void LogLevelStart(int levelId, int locationId) override;
    void LogLevelComplete(int levelId, int locationId) override;
    void LogLevelFail(int levelId, int locationId, int waveReachedIndex) override;
    void ReportApplicationLaunchFinished() override;
    void Dispose() {}

private:
    // The parameters are positional: level, location, then the wave for a failure. The result
    // tells whether the event was handed to the analytics SDK without an error.
    bool LogEvent(Data::AnalyticEvent eventType, const std::vector<std::string>& parameters);

    std::shared_ptr<IAnalyticModel> _analyticModel;
    std::shared_ptr<Core::Services::Events::IEventBus> _eventBus;
    std::shared_ptr<IAnalyticsSdkService> _analyticsSdkService;
    std::shared_ptr<IOrreryService> _orreryService;
};

class AnalyticFacade final : public IAnalyticFacade {
public:
    // Throws ArgumentNullError on a null service, so the forwarding calls need no test.
    explicit AnalyticFacade(std::shared_ptr<IAnalyticService> analyticService);
    bool IsInitialized() const override { return _analyticService->IsInitialized(); }
    bool IsFirstLaunch() override { return _analyticService->IsFirstLaunch(); }
    void Initialize() override { _analyticService->Initialize(); }
    void LogLevelStart(int levelId, int locationId) override { _analyticService->LogLevelStart(levelId, locationId); }
    void LogLevelComplete(int levelId, int locationId) override { _analyticService->LogLevelComplete(levelId, locationId); }
    void LogLevelFail(int levelId, int locationId, int wave) override { _analyticService->LogLevelFail(levelId, locationId, wave); }
    void ReportApplicationLaunchFinished() override { _analyticService->ReportApplicationLaunchFinished(); }

private:
    std::shared_ptr<IAnalyticService> _analyticService;
};

} // namespace Modules::Analytic::Impl
