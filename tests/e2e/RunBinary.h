#pragma once
// Starts the velmorine executable for whole-run tests.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace E2E {

/// Runs velmorine with the arguments (shell-quoted by the caller); the exit status.
inline int RunVelmorine(const std::string& arguments) {
    const std::string command = std::string("\"") + VELMORINE_BINARY + "\" " + arguments + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// A fresh folder under the system's temporary folder.
inline std::filesystem::path FreshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / ("velmorine-e2e-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace E2E
