#pragma once
#include <cstdint>

#include "engine/Storage/JsonRecord.h"
#include "engine/Time/Clock.h"

namespace Modules::Analytic::Data {

/// Saved as {"_firstLaunchTicks":638400000000000000,"_launchNumber":1}; the ticks are UTC,
/// 100 ns since 1 January of year 1, exact to 64 bits.
class AnalyticData {
public:
    AnalyticData() : _firstLaunchTicks(Engine::Clock::UtcNowTicks()) {}

    std::int64_t FirstLaunchTicks() const { return _firstLaunchTicks; }
    int LaunchNumber() const { return _launchNumber; }
    void SetLaunchNumber(int launchNumber) { _launchNumber = launchNumber; }
    /// Takes a local date-time (ticks) and stores it as UTC.
    void SetFirstLaunchDate(std::int64_t localTicks) { _firstLaunchTicks = Engine::Clock::LocalToUtc(localTicks); }

private:
    std::int64_t _firstLaunchTicks;
    int _launchNumber = 0;
    VELMORINE_RECORD(AnalyticData, _firstLaunchTicks, _launchNumber)
};

} // namespace Modules::Analytic::Data
