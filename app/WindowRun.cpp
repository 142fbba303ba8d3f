#include "WindowRun.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "HeadlessRun.h"
#include "ContentErrorScene.h"
#include "RunSetup.h"
#include "RunSummary.h"
#include "engine/Backends/Sdl/FrontEnd.h"
#include "engine/Input/InputScript.h"
#include "engine/Platform/Log.h"

namespace App {

namespace {

int PlayHeadlessInstead(const AppOptions& options, const std::string& reason) {
    std::fprintf(stderr, "%s\nNo window can be opened here: playing headless with autoplay instead.\n", reason.c_str());
    AppOptions headless = options;
    headless.headless = true;
    headless.autoplay = true;
    return RunHeadless(headless);
}

// Each scripted click presses on its frame and releases on the next, as a quick real click.
void ScriptClicks(Engine::Sdl::FrontEnd& frontEnd, const std::vector<ScriptedClick>& clicks) {
    if (clicks.empty()) {
        return;
    }
    Engine::InputScript script;
    for (const ScriptedClick& click : clicks) {
        script.MouseClickAt(click.frame, {click.x, click.y});
    }
    frontEnd.SetBeforeFrame([script](std::int64_t frame) { script.PostDue(frame); });
}

// Said on stderr for scripts, and shown in the window until the player closes it (or the run's
// limit is reached), so that whoever started the game sees why it does not begin.
int ShowContentError(Engine::Sdl::FrontEnd& frontEnd, const RunSetup& setup, const AppOptions& options) {
    std::fprintf(stderr, "velmorine: the game's content is broken: %s\n", setup.ContentError()->c_str());
    BuildContentErrorScene(*setup.ContentError());
    while (!setup.LimitReached(frontEnd.Frames()) && frontEnd.Frame()) {
    }
    if (!options.screenshotPath.empty()) {
        static_cast<void>(frontEnd.SaveScreenshot(options.screenshotPath));
    }
    return RunSetup::ContentErrorExitCode;
}

} // namespace

int RunWindow(const AppOptions& options) {
    Engine::Log::ResetCounts();
    Engine::Sdl::FrontEndOptions frontEndOptions;
    frontEndOptions.seed = options.seed;
    std::string error;
    auto frontEnd = Engine::Sdl::FrontEnd::Open(frontEndOptions, error);
    if (!frontEnd) {
        return PlayHeadlessInstead(options, error);
    }
    RunSummary summary;
    bool ok = true;
    {
        RunSetup setup(options);
        if (setup.ContentError()) {
            return ShowContentError(*frontEnd, setup, options);
        }
        ScriptClicks(*frontEnd, options.scriptClicks);
        const auto wallStart = std::chrono::steady_clock::now();
        while (!setup.LimitReached(frontEnd->Frames()) && frontEnd->Frame()) {
            setup.AfterFrame();
        }
        ok = options.screenshotPath.empty() || frontEnd->SaveScreenshot(options.screenshotPath);
        const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        // Read before the front end closes: closing resets the runtime and its clock.
        summary = setup.Summarize(frontEnd->Frames(), wallSeconds);
    }
    frontEnd.reset();
    std::fputs(summary.ToText().c_str(), stdout);
    if (!options.summaryJsonPath.empty()) {
        ok = WriteSummaryJson(summary, options.summaryJsonPath) && ok;
    }
    return ok ? 0 : 1;
}

} // namespace App
