#include "WindowRun.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "DrawingTestScene.h"
#include "HeadlessRun.h"
#include "RunSetup.h"
#include "RunSummary.h"
#include "engine/Backends/Sdl/FrontEnd.h"
#include "engine/Input/InputScript.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Log.h"
#include "engine/Time/Time.h"

namespace App {

namespace {

bool LimitReached(const AppOptions& options, std::int64_t frames) {
    if (options.frames && frames >= *options.frames) {
        return true;
    }
    return options.seconds && Engine::Time::timeAsDouble() >= *options.seconds - Engine::kElapsedTolerance;
}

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

void PointFolders(const AppOptions& options) {
    if (!options.dataDir.empty()) {
        Engine::Application::SetPersistentDataPath(options.dataDir);
    }
    if (!options.assetsDir.empty()) {
        Engine::Application::SetDataPath(options.assetsDir);
    }
}

RunSummary Summarize(const AppOptions& options, std::int64_t frames, double wallSeconds) {
    RunSummary summary;
    summary.seed = options.seed;
    summary.frames = frames;
    summary.gameSeconds = Engine::Time::timeAsDouble();
    summary.wallSeconds = wallSeconds;
    summary.infoLines = Engine::Log::Count(Engine::LogLevel::Info);
    summary.warningLines = Engine::Log::Count(Engine::LogLevel::Warning);
    summary.errorLines = Engine::Log::Count(Engine::LogLevel::Error);
    return summary;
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
        // A test scene stands alone: the game's own start-up would load its scenes over it.
        std::optional<RunSetup> setup;
        if (options.testScene.empty()) {
            setup.emplace(options);
        } else {
            PointFolders(options);
            BuildDrawingTestScene();
        }
        ScriptClicks(*frontEnd, options.scriptClicks);
        const auto wallStart = std::chrono::steady_clock::now();
        while (!LimitReached(options, frontEnd->Frames()) && frontEnd->Frame()) {
        }
        ok = options.screenshotPath.empty() || frontEnd->SaveScreenshot(options.screenshotPath);
        const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        // Read before the front end closes: closing resets the runtime and its clock.
        summary = Summarize(options, frontEnd->Frames(), wallSeconds);
        if (setup) {
            summary.scenesLoaded = setup->ScenesLoaded();
        }
    }
    frontEnd.reset();
    std::fputs(summary.ToText().c_str(), stdout);
    if (!options.summaryJsonPath.empty()) {
        ok = WriteSummaryJson(summary, options.summaryJsonPath) && ok;
    }
    return ok ? 0 : 1;
}

} // namespace App
