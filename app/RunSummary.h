#pragma once
// What a run did, for people (printed) and scripts (--summary-json). Keys stay stable; new
// keys may be added. Two runs with the same seed, content and flags give the same summary
// except the wall-time fields (wallSeconds, startupWallSeconds, simulationWallSeconds).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace App {

struct RunSummary {
    std::int32_t seed = 0;
    std::int64_t frames = 0;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    /// Process start to the first frame of the game scene (the whole run when it never came).
    double startupWallSeconds = 0.0;
    /// The rest of the run: wallSeconds - startupWallSeconds.
    double simulationWallSeconds = 0.0;
    /// With --count-allocations: heap allocations of the run's frames.
    struct Allocations {
        std::uint64_t total = 0;
        std::int64_t frames = 0;
        /// Frames 1,000 to 4,000 of the run (the first battle, past its start), per frame.
        double perFrameFrom1000To4000 = 0.0;
        /// Every frame after the first frame of the game scene, per frame.
        double perFrameAfterStartup = 0.0;
    };
    std::optional<Allocations> allocations;
    std::vector<std::string> scenesLoaded;
    std::size_t infoLines = 0;
    std::size_t warningLines = 0;
    std::size_t errorLines = 0;
    nlohmann::ordered_json battles = nlohmann::ordered_json::array();

    nlohmann::ordered_json ToJson() const;
    std::string ToText() const;
};

/// Writes the summary; false (and an error line) when the file cannot be written.
bool WriteSummaryJson(const RunSummary& summary, const std::string& path);

} // namespace App
