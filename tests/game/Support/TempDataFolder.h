/*
 * Each instance creates an empty folder of its own, makes it the process-wide data path and resets
 * the preferences, in that order; the destructor resets them again and deletes the folder. The
 * path is not switched back, so among nested instances the last one built decides where data goes.
 */
#pragma once
// Points the data folder (and the preferences file) at a fresh temporary folder for one test.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/Platform/Application.h"
#include "engine/Storage/Preferences.h"

namespace GameTests {

class TempDataFolder {
public:
    TempDataFolder() {
        static std::atomic<int> counter{0};
        // The process id keeps tests running in parallel apart, the counter instances within one
        // process.
        _path = std::filesystem::temp_directory_path() /
                ("velmorine-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
        Engine::Application::SetPersistentDataPath(_path.string());
        Engine::Preferences::ResetForTests("");
    }
    ~TempDataFolder() {
        Engine::Preferences::ResetForTests("");
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::string File(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

} // namespace GameTests
