#pragma once
// A local stand-in for the publishing SDK: started once with a ready callback, then told of
// level starts, completions and failures. Every call is written as one line to analytics.jsonl
// (SdkEventLog), e.g. {"sdk":"publishing","event":"level_started","level":0,"type":"regular"}.
//
// The ready callback comes as a real SDK's does: on a later frame, on the main thread, at the
// start of that frame (before any Update). Settings change that for tests: synchronously inside
// Start, twice, after a longer delay, or never. The state (readiness, pending callbacks and the
// settings) belongs to the runtime and is cleared when the runtime is reset.
#include <functional>

namespace Engine {

class PublishingSdk {
public:
    enum class ReadyMode {
        Later,       ///< after `delayFrames` frames, or `delaySeconds` of real time when positive
        Synchronous, ///< inside Start, before it returns
        Twice,       ///< as Later, and once more on the frame after
        Never,       ///< the SDK never becomes ready
    };
    enum class LevelType { Regular, Bonus };

    struct Settings {
        ReadyMode readyMode = ReadyMode::Later;
        /// Frames after the one in which Start was called (at least 1).
        int delayFrames = 1;
        /// Real seconds after Start; when positive it replaces delayFrames.
        float delaySeconds = 0.0f;
    };

    /// Applies from the next Start on.
    static void Configure(const Settings& settings);
    static Settings CurrentSettings();

    /// Starts the SDK; `onReady` is called when it is ready (see ReadyMode). A callback that
    /// throws is logged at error level. Starting again schedules that call's callback as well.
    static void Start(std::function<void()> onReady);
    /// True from the first ready callback on.
    static bool IsReady();

    static void LevelStarted(int levelNumber, LevelType type = LevelType::Regular);
    static void LevelCompleted(int levelNumber, LevelType type = LevelType::Regular);
    static void LevelFailed(int levelNumber, LevelType type = LevelType::Regular);
};

} // namespace Engine
