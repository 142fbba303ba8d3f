#pragma once
// What every run does, window or not: before its first frame (folders, log file, content
// classes, the first scene), while it runs (its limits) and after its last frame (the summary,
// the quitting notification that saves the preferences).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "Autoplayer.h"
#include "RunSummary.h"
#include "engine/Platform/Log.h"

namespace App {

class RunSetup {
public:
    /// Points the data and asset folders where the options say, opens the log file, reads the
    /// game's scenes with all the content they name, and asks for the first scene: the game's
    /// bootstrap scene, or the diagnostic test scene. Broken content loads no scene at all.
    explicit RunSetup(const AppOptions& options);
    /// Raises the quitting notification, which saves the preferences, and closes the log file.
    ~RunSetup();
    RunSetup(const RunSetup&) = delete;
    RunSetup& operator=(const RunSetup&) = delete;

    /// What the run does after each frame (the built-in player's turn).
    void AfterFrame();
    /// True once the frame or game-time limit of the options is reached, the game quit, or
    /// (headless, without a limit) the built-in player has played every asked-for level.
    bool LimitReached(std::int64_t frames) const;
    /// Why the run could not begin as asked (an unknown start level); empty when it could.
    const std::string& StartError() const { return _startError; }
    /// The first content error found before the first frame (file, object path and field),
    /// if any: the run then shows it and ends with ContentErrorExitCode.
    const std::optional<std::string>& ContentError() const { return _contentError; }
    static constexpr int ContentErrorExitCode = 2;

    /// The summary of the run so far.
    RunSummary Summarize(std::int64_t frames, double wallSeconds) const;

private:
    const AppOptions& _options;
    std::shared_ptr<Engine::FileLogSink> _logFile;
    std::unique_ptr<Autoplayer> _autoplayer;
    std::string _startError;
    std::optional<std::string> _contentError;
    std::shared_ptr<std::vector<std::string>> _scenesLoaded = std::make_shared<std::vector<std::string>>();
};

} // namespace App
