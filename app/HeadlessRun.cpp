#include "HeadlessRun.h"

#include <chrono>
#include <cstdio>

#include "RunSetup.h"
#include "RunSummary.h"
#include "engine/Backends/Headless/HeadlessDriver.h"
#include "engine/Platform/Application.h"
#include "engine/Time/Time.h"

namespace App {

namespace {
// Without an explicit limit a headless run plays ten minutes of game time at most.
constexpr std::int64_t kDefaultFrameLimit = 60 * 60 * 10;
} // namespace

int RunHeadless(const AppOptions& options) {
    Engine::Log::ResetCounts();
    Engine::HeadlessOptions headless;
    headless.seed = options.seed;
    headless.consoleLog = true;
    headless.sceneName.clear(); // the game brings its own scenes
    Engine::HeadlessDriver driver(headless);
    const RunSetup setup(options);

    const auto wallStart = std::chrono::steady_clock::now();
    const std::int64_t frameLimit = options.frames.value_or(options.seconds || options.untilQuit ? INT64_MAX : kDefaultFrameLimit);
    while (driver.Frames() < frameLimit && !Engine::Application::IsQuitRequested()) {
        if (options.seconds && Engine::Time::timeAsDouble() >= *options.seconds - Engine::kElapsedTolerance) {
            break;
        }
        driver.Step();
    }

    RunSummary summary;
    summary.seed = options.seed;
    summary.frames = driver.Frames();
    summary.gameSeconds = Engine::Time::timeAsDouble();
    summary.scenesLoaded = setup.ScenesLoaded();
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    summary.infoLines = Engine::Log::Count(Engine::LogLevel::Info);
    summary.warningLines = Engine::Log::Count(Engine::LogLevel::Warning);
    summary.errorLines = Engine::Log::Count(Engine::LogLevel::Error);
    std::fputs(summary.ToText().c_str(), stdout);
    if (!options.summaryJsonPath.empty() && !WriteSummaryJson(summary, options.summaryJsonPath)) {
        return 1;
    }
    return 0;
}

} // namespace App
