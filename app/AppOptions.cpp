/*
 * Binds the command-line options to the fields of one AppOptions value, so an option that is not
 * given leaves the default from the header in place. Ranges and allowed words are checked while
 * the parser runs, which means the caller gets either a value that passed them or nothing.
 * Scripted clicks take two steps: their text goes through ParseScriptedClick once as a check and
 * once more to fill the list.
 */
#include "AppOptions.h"

#include <cmath>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "BuildInfo.h"

namespace App {

std::optional<ScriptedClick> ParseScriptedClick(const std::string& text) {
    ScriptedClick click;
    // Matches %lld exactly; the field is std::int64_t, which is plain long on some platforms, so
    // the value is read here and copied over.
    long long frame = 0;
    char tail = 0;
    // The count must be exactly 3. "100,50@3" fills three values, "100,50" stops at two, and
    // "100,50@3x" also fills tail and gives four, so trailing text is refused. %f accepts "inf"
    // and "nan", hence the finite checks.
    if (std::sscanf(text.c_str(), "%f,%f@%lld%c", &click.x, &click.y, &frame, &tail) != 3 || frame < 1 ||
        !std::isfinite(click.x) || !std::isfinite(click.y)) {
        return std::nullopt;
    }
    click.frame = frame;
    return click;
}

std::optional<AppOptions> ParseOptions(int argc, char** argv, int& exitCode) {
    AppOptions options;
    CLI::App cli{"Velmorine: defend the main point against waves of bots."};
    cli.set_version_flag("--version", VersionText(), "Print the version and how this binary was built");
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", options.seconds, "Stop after S seconds of the game clock, pauses included")->check(CLI::NonNegativeNumber);
    cli.add_flag("--until-quit", options.untilQuit, "Run until the game quits");
    cli.add_option("--seed", options.seed, "Seed of the shared random source (same seed, same run)");
    cli.add_option("--data-dir", options.dataDir, "Folder for saved progress (default: the user's data folder)");
    cli.add_option("--assets", options.assetsDir, "Folder to read the content from (default: the one installed beside the binary)");
    cli.add_flag("--autoplay", options.autoplay, "Let a built-in player start battles and choose cards");
    // Zero is refused: Autoplayer::Finished compares the ended battles with this number and would
    // be true from the start.
    cli.add_option("--levels", options.levels, "With --autoplay: how many levels to play")->check(CLI::PositiveNumber);
    // RunBalance passes each name from CardPolicyNames to a child through this option, so a policy
    // missing from this list would make its children stop at a parse error.
    cli.add_option("--policy", options.policy, "With --autoplay: how level-up cards are chosen")
        ->check(CLI::IsMember({"random", "first", "value"}));
    cli.add_option("--start-level", options.startLevel,
                   "Start at level K (from 1, over all worlds) with the progress of a player who won the levels before it")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--balance", options.balance, "Play every level under every autoplay policy and write the balance table");
    cli.add_option("--balance-seeds", options.balanceSeeds, "With --balance: seeds per level and policy")->check(CLI::PositiveNumber);
    cli.add_option("--jobs", options.balanceJobs, "With --balance: battles run at once (default: one per core)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--balance-out", options.balanceOut, "With --balance: the table's path without extension (.md and .csv are written)");
    cli.add_option("--screenshot", options.screenshotPath, "Save the window's picture (PNG) after the last frame");
    cli.add_option("--summary-json", options.summaryJsonPath, "Write the run's summary as JSON to FILE");
    cli.add_flag("--count-allocations", options.countAllocations,
                 "With --headless: count heap allocations per frame and report them in the summary");
    cli.add_option("--test-scene", options.testScene,
                   "Diagnostic: show a scene built in code instead of the game (\"drawing\": a sprite, a line, "
                   "particles, world text and a button)")
        ->check(CLI::IsMember({"drawing"}));
    cli.add_option("--crash-at-write", options.crashAtWrite,
                   "Diagnostic: kill the process with SIGKILL just before its N-th file replace, as a crash "
                   "at that moment would")
        ->check(CLI::PositiveNumber);
    cli.add_option_function<std::vector<std::string>>(
           "--script-click",
           [&options](const std::vector<std::string>& texts) {
               for (const auto& text : texts) {
                   // The dereference relies on the check below: the parser validates the texts
                   // before it calls this function, so a malformed click ends in the catch and
                   // does not get here.
                   options.scriptClicks.push_back(*ParseScriptedClick(text));
               }
           },
           "Diagnostic: in the window, click at X,Y (pixels from the bottom-left) on frame N, written X,Y@N")
        ->check([](const std::string& text) { return ParseScriptedClick(text) ? "" : "expected X,Y@FRAME"; });
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version requests arrive as exceptions too. exit prints the matching text and
        // returns 0 for them and a nonzero code for real errors.
        exitCode = cli.exit(error);
        return std::nullopt;
    }
    return options;
}

} // namespace App
