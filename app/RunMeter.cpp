/*
 * Measures wall time and, when asked, memory allocations per frame. BeforeFrame and AfterFrame
 * must bracket each step: the first stores the allocation counter and whether the game scene is
 * already active, the second adds the difference to the totals. Report then splits the time at the
 * moment the game scene was first seen.
 */
#include "RunMeter.h"

#include "Core/Data/Constants.h"
#include "engine/Platform/AllocationCount.h"
#include "engine/Scenes/SceneManager.h"

namespace App {

namespace {
// Stamped while the process starts, before main: start-up counts from here.
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

constexpr std::int64_t kWindowFirstFrame = 1'000;
constexpr std::int64_t kWindowLastFrame = 4'000;

double SecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}
} // namespace

void RunMeter::BeforeFrame(std::int64_t) {
    if (!_gameSceneStart &&
        Engine::SceneManager::GetActiveScene().name() == Core::Data::Constants::Scenes::GameScene) {
        _gameSceneStart = Clock::now();
    }
    // Settled before the step, so the frame that brings in the game scene still counts as
    // start-up.
    _frameAfterStartup = _gameSceneStart.has_value();
    if (_countAllocations) {
        _frameStartAllocations = Engine::AllocationCount();
    }
}

void RunMeter::AfterFrame(std::int64_t frame) {
    if (!_countAllocations) {
        return;
    }
    const std::uint64_t made = Engine::AllocationCount() - _frameStartAllocations;
    _allocations.total += made;
    ++_allocations.frames;
    // Both ends belong to the window, which is 3001 frames long; a run that stops at frame 2000
    // fills 1001 of them.
    if (frame >= kWindowFirstFrame && frame <= kWindowLastFrame) {
        _allocationsFrom1000To4000 += made;
        ++_framesFrom1000To4000;
    }
    if (_frameAfterStartup) {
        _allocationsAfterStartup += made;
        ++_framesAfterStartup;
    }
}

void RunMeter::Report(RunSummary& summary) const {
    const Clock::time_point now = Clock::now();
    summary.wallSeconds = SecondsBetween(processStart, now);
    // If the game scene was never seen active, the whole run counts as start-up and the simulation
    // time is 0.
    summary.startupWallSeconds = SecondsBetween(processStart, _gameSceneStart.value_or(now));
    summary.simulationWallSeconds = summary.wallSeconds - summary.startupWallSeconds;
    if (!_countAllocations) {
        return;
    }
    RunSummary::Allocations allocations = _allocations;
    const auto perFrame = [](std::uint64_t count, std::int64_t frames) {
        // A window that no frame reached gives 0 instead of a division by zero.
        return frames > 0 ? static_cast<double>(count) / static_cast<double>(frames) : 0.0;
    };
    allocations.perFrameFrom1000To4000 = perFrame(_allocationsFrom1000To4000, _framesFrom1000To4000);
    allocations.perFrameAfterStartup = perFrame(_allocationsAfterStartup, _framesAfterStartup);
    summary.allocations = allocations;
}

} // namespace App
