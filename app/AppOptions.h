#pragma once
// What the command line asks of a run.
#include <cstdint>
#include <optional>
#include <string>

namespace App {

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
};

/// Parses argv; returns nullopt after printing help or an error (exitCode tells which).
std::optional<AppOptions> ParseOptions(int argc, char** argv, int& exitCode);

} // namespace App
