#pragma once
// A fresh folder under the system's temporary folder for one test, removed afterwards.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/Platform/Application.h"

namespace EngineTests {

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        _path = std::filesystem::temp_directory_path() /
                ("velmorine-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return _path.string(); }
    std::string File(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

/// A temporary folder that is the application's data folder while it lives.
class TempDataFolder : public TempFolder {
public:
    TempDataFolder() { Engine::Application::SetPersistentDataPath(path()); }
    ~TempDataFolder() { Engine::Application::SetPersistentDataPath(""); }
};

} // namespace EngineTests
