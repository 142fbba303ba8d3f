#pragma once
// What the command line asks of a run.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

/// A press and release at a screen point (pixels from the bottom-left, y up) on one frame.
struct ScriptedClick {
    float x = 0.0f;
    float y = 0.0f;
    std::int64_t frame = 0;
};

/// "X,Y@FRAME" (frame counted from 1) to a click; nullopt when the text has another shape.
std::optional<ScriptedClick> ParseScriptedClick(const std::string& text);

struct AppOptions {
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    bool untilQuit = false;
    std::int32_t seed = 1;
    std::string dataDir;
    std::string assetsDir;
    bool autoplay = false;
    int levels = 1;
    std::string screenshotPath;
    std::string summaryJsonPath;
    /// Diagnostic scene built in code instead of the game ("drawing"); empty for the game.
    std::string testScene;
    /// Scripted clicks for the window run.
    std::vector<ScriptedClick> scriptClicks;
};

/// Parses argv; returns nullopt after printing help or an error (exitCode tells which).
std::optional<AppOptions> ParseOptions(int argc, char** argv, int& exitCode);

} // namespace App
