/*
 * Renders a RunSummary as JSON for scripts and as plain lines for people, and writes the JSON form
 * to a file. Both renderings read the same fields and change nothing, so they can be called in
 * either order and more than once. Game seconds pass through one shared rounding helper, while
 * wall-clock values go out as measured.
 */
#include "RunSummary.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Platform/Log.h"

namespace App {

namespace {
// Game seconds are sums of fixed frame steps: round away the last bits of the double so that
// the text is stable and readable.
double Rounded(double seconds) { return std::round(seconds * 1e6) / 1e6; }
} // namespace

// The ordered JSON type keeps keys in insertion order, so the order of these assignments is the
// order in the written file.
nlohmann::ordered_json RunSummary::ToJson() const {
    nlohmann::ordered_json json;
    json["seed"] = seed;
    json["frames"] = frames;
    json["gameSeconds"] = Rounded(gameSeconds);
    json["wallSeconds"] = wallSeconds;
    json["startupWallSeconds"] = startupWallSeconds;
    json["simulationWallSeconds"] = simulationWallSeconds;
    json["scenesLoaded"] = scenesLoaded;
    json["log"] = {{"info", infoLines}, {"warning", warningLines}, {"error", errorLines}};
    json["battles"] = battles;
    // The key is absent, not null or zero, when allocations were not counted, so readers must test
    // for it.
    if (allocations) {
        json["allocations"] = {{"total", allocations->total},
                               {"frames", allocations->frames},
                               {"perFrameFrom1000To4000", allocations->perFrameFrom1000To4000},
                               {"perFrameAfterStartup", allocations->perFrameAfterStartup}};
    }
    return json;
}

std::string RunSummary::ToText() const {
    std::ostringstream text;
    text << "Run summary: seed " << seed << ", " << frames << " frames, " << Rounded(gameSeconds) << " s of game time, "
         << wallSeconds << " s of wall time (" << startupWallSeconds << " s start-up, " << simulationWallSeconds
         << " s simulation)\n";
    if (allocations) {
        text << "Allocations: " << allocations->total << " in " << allocations->frames << " frames, "
             << allocations->perFrameFrom1000To4000 << " per frame in frames 1000-4000, "
             << allocations->perFrameAfterStartup << " per frame after start-up\n";
    }
    text << "Log: " << infoLines << " info, " << warningLines << " warnings, " << errorLines << " errors\n";
    for (const auto& battle : battles) {
        text << "Battle: " << battle.dump() << "\n";
    }
    return text.str();
}

bool WriteSummaryJson(const RunSummary& summary, const std::string& path) {
    // Truncation discards an earlier summary at this path. A failed open leaves the stream in a
    // failed state where output does nothing, so the single test after writing also covers it.
    std::ofstream file(path, std::ios::trunc);
    file << summary.ToJson().dump(2) << "\n";
    if (!file) {
        Engine::Log::Error("Could not write the summary to " + path);
        return false;
    }
    return true;
}

} // namespace App
