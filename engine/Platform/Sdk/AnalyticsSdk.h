#pragma once
// A local stand-in for the analytics SDK: initialised once, then sent named custom events with
// text parameters. Every event is written as one line to analytics.jsonl (SdkEventLog) with its
// parameters in the order given:
//     {"sdk":"analytics","event":"level_start","params":{"level_index":"0","location_index":"0"}}
// Settings let tests make initialisation or sending fail, as a real SDK can. The state belongs
// to the runtime and is cleared when the runtime is reset.
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class AnalyticsSdk {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    struct Settings {
        /// Initialize throws std::runtime_error and the SDK stays not ready.
        bool failInitialize = false;
        /// LogEvent throws std::runtime_error and writes nothing.
        bool failEvents = false;
    };

    static void Configure(const Settings& settings);

    /// Makes the SDK ready at once (or throws, see Settings).
    static void Initialize();
    static bool IsReady();
    /// Sends a custom event. Before Initialize the event is dropped with a warning.
    static void LogEvent(const std::string& name, const Parameters& parameters = {});
};

} // namespace Engine
