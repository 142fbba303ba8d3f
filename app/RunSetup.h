#pragma once
// What every run does before its first frame and after its last, window or not.
#include <memory>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "engine/Platform/Log.h"

namespace App {

class RunSetup {
public:
    /// Points the data and asset folders where the options say and opens the log file.
    explicit RunSetup(const AppOptions& options);
    /// Raises the quitting notification, which saves the preferences, and closes the log file.
    ~RunSetup();
    RunSetup(const RunSetup&) = delete;
    RunSetup& operator=(const RunSetup&) = delete;

    /// Names of the scenes loaded so far, in load order.
    const std::vector<std::string>& ScenesLoaded() const { return *_scenesLoaded; }

private:
    std::shared_ptr<Engine::FileLogSink> _logFile;
    std::shared_ptr<std::vector<std::string>> _scenesLoaded = std::make_shared<std::vector<std::string>>();
};

} // namespace App
