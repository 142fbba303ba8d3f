/*
 * Drives the game frame by frame without a window, until RunSetup says a limit is reached, and
 * prints the summary. The exit code tells how it ended: RunSetup's own code for broken content, 2
 * for a start error, 1 when the JSON summary cannot be written, otherwise 0.
 */
#include "HeadlessRun.h"

#include <cstdio>

#include "RunMeter.h"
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

    // Declared outside the block, so it outlives the setup, which is destroyed while the driver
    // still exists.
    RunSummary summary;
    {
        RunSetup setup(options);
        if (setup.ContentError()) {
            std::fprintf(stderr, "velmorine: the game's content is broken: %s\n", setup.ContentError()->c_str());
            return RunSetup::ContentErrorExitCode;
        }
        RunMeter meter(options.countAllocations);
        while (!setup.LimitReached(driver.Frames())) {
            meter.BeforeFrame(driver.Frames() + 1);
            driver.Step();
            meter.AfterFrame(driver.Frames());
            setup.AfterFrame();
        }
        summary = setup.Summarize(driver.Frames(), 0.0);
        meter.Report(summary);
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
