#pragma once
#include <cstdint>

namespace Modules::Analytic {

/// The saved launch data: how many launches finished, and when the first one was.
class IAnalyticModel {
public:
    virtual ~IAnalyticModel() = default;
    virtual int LaunchNumber() = 0;
    virtual void Load() = 0;
    virtual void SetLaunchNumber(int launchNumber) = 0;
    /// A local date-time as ticks; stored as UTC.
    virtual void SetFirstLaunchDateTime(std::int64_t localTicks) = 0;
    virtual void SaveIfDirty() = 0;
};

} // namespace Modules::Analytic
