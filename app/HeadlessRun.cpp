#include "HeadlessRun.h"

#include <chrono>
#include <cstdio>

#include "RunSetup.h"
#include "RunSummary.h"
#include "engine/Backends/Headless/HeadlessDriver.h"

namespace App {

int RunHeadless(const AppOptions& options) {
    Engine::Log::ResetCounts();
    Engine::HeadlessOptions headless;
    headless.seed = options.seed;
    headless.consoleLog = true;
    headless.sceneName = options.testScene.empty() ? "" : "Main"; // the game brings its own scenes
    Engine::HeadlessDriver driver(headless);

    RunSummary summary;
    {
        RunSetup setup(options);
        if (setup.ContentError()) {
            std::fprintf(stderr, "velmorine: the game's content is broken: %s\n", setup.ContentError()->c_str());
            return RunSetup::ContentErrorExitCode;
        }
        const auto wallStart = std::chrono::steady_clock::now();
        while (!setup.LimitReached(driver.Frames())) {
            driver.Step();
            setup.AfterFrame();
        }
        const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        summary = setup.Summarize(driver.Frames(), wallSeconds);
        if (!setup.StartError().empty()) {
            return 2;
        }
    }
    std::fputs(summary.ToText().c_str(), stdout);
    if (!options.summaryJsonPath.empty() && !WriteSummaryJson(summary, options.summaryJsonPath)) {
        return 1;
    }
    return 0;
}

} // namespace App
