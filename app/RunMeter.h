#pragma once
// Measures a headless run from outside the frames: its wall time split at the first frame of
// the game scene (start-up before it, simulation after), and, when asked, the heap allocations
// of every frame.
#include <chrono>
#include <cstdint>
#include <optional>

#include "RunSummary.h"

namespace App {

class RunMeter {
public:
    explicit RunMeter(bool countAllocations) : _countAllocations(countAllocations) {}

    /// Before frame `frame` (counted from 1) runs.
    void BeforeFrame(std::int64_t frame);
    /// After it ran.
    void AfterFrame(std::int64_t frame);
    /// Writes the wall-time split and the allocations into the summary.
    void Report(RunSummary& summary) const;

private:
    using Clock = std::chrono::steady_clock;

    bool _countAllocations;
    std::optional<Clock::time_point> _gameSceneStart;
    std::uint64_t _frameStartAllocations = 0;
    bool _frameAfterStartup = false;
    RunSummary::Allocations _allocations;
    std::uint64_t _allocationsFrom1000To4000 = 0;
    std::int64_t _framesFrom1000To4000 = 0;
    std::uint64_t _allocationsAfterStartup = 0;
    std::int64_t _framesAfterStartup = 0;
};

} // namespace App
