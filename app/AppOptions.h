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
    /// How autoplay picks a level-up card: "random", "first" or "value".
    std::string policy = "random";
    /// Before the game starts, saves the progress of a player who won every level before this
    /// one (counted from 1 over all worlds), so a run can begin at any level.
    std::optional<int> startLevel;
    /// Plays every level under every policy in child processes and writes the balance table.
    bool balance = false;
    int balanceSeeds = 10;
    int balanceJobs = 0; // 0: one per core
    std::string balanceOut = "balance";
    std::string screenshotPath;
    std::string summaryJsonPath;
    /// Headless: count heap allocations per frame and report them in the summary.
    bool countAllocations = false;
    /// Diagnostic scene built in code instead of the game ("drawing"); empty for the game.
    std::string testScene;
    /// Crash tests: the process kills itself just before its N-th file replace (0: never).
    int crashAtWrite = 0;
    /// Scripted clicks for the window run.
    std::vector<ScriptedClick> scriptClicks;
};

/// Parses argv; returns nullopt after printing help or an error (exitCode tells which).
std::optional<AppOptions> ParseOptions(int argc, char** argv, int& exitCode);

} // namespace App
