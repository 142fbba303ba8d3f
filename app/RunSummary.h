#pragma once
// What a run did, for people (printed) and scripts (--summary-json). Keys stay stable; new
// keys may be added. Two runs with the same seed, content and flags give the same summary
// except wallSeconds.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace App {

struct RunSummary {
    std::int32_t seed = 0;
    std::int64_t frames = 0;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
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
