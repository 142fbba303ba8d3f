/*
 * Declares what the game can ask of analytics: start it, report level results by number and report
 * a finished launch. IsFirstLaunch is not const, which leaves an implementation free to load the
 * launch record on demand.
 */
#pragma once

namespace Modules::Analytic {

class IAnalyticService {
public:
    virtual ~IAnalyticService() = default;
    virtual bool IsInitialized() const = 0;
    virtual bool IsFirstLaunch() = 0;
    virtual void Initialize() = 0;
    virtual void LogLevelStart(int levelId, int locationId) = 0;
    virtual void LogLevelComplete(int levelId, int locationId) = 0;
    virtual void LogLevelFail(int levelId, int locationId, int waveReachedIndex) = 0;
    virtual void ReportApplicationLaunchFinished() = 0;
};

/// What the game uses; forwards to the service.
class IAnalyticFacade : public IAnalyticService {};

} // namespace Modules::Analytic
