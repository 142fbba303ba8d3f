#include "AppOptions.h"

#include <CLI/CLI.hpp>

namespace App {

std::optional<AppOptions> ParseOptions(int argc, char** argv, int& exitCode) {
    AppOptions options;
    CLI::App cli{"Velmorine: defend the main point against waves of bots."};
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", options.seconds, "Stop after S seconds of game time")->check(CLI::NonNegativeNumber);
    cli.add_flag("--until-quit", options.untilQuit, "Run until the game quits");
    cli.add_option("--seed", options.seed, "Seed of the shared random source (same seed, same run)");
    cli.add_option("--data-dir", options.dataDir, "Folder for saved progress (default: the user's data folder)");
    cli.add_option("--assets", options.assetsDir, "Folder to read the content from (default: assets)");
    cli.add_flag("--autoplay", options.autoplay, "Let a built-in player start battles and choose cards");
    cli.add_option("--levels", options.levels, "With --autoplay: how many levels to play")->check(CLI::PositiveNumber);
    cli.add_option("--screenshot", options.screenshotPath, "Save the window's picture (PNG) after the last frame");
    cli.add_option("--summary-json", options.summaryJsonPath, "Write the run's summary as JSON to FILE");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        exitCode = cli.exit(error);
        return std::nullopt;
    }
    return options;
}

} // namespace App
