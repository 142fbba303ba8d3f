#pragma once
// Starts the velmorine executable (or another command) for whole-run tests.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace E2E {

/// `"text"`, for a path or an argument in a shell command.
inline std::string Quoted(const std::filesystem::path& text) { return "\"" + text.string() + "\""; }

/// Runs the shell command with its output thrown away; the exit status.
inline int RunCommand(const std::string& command) {
    const int status = std::system((command + " > /dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct CommandResult {
    int exitCode = -1;
    /// What it wrote to its standard output and error.
    std::string output;
};

/// Runs the shell command and keeps what it writes.
inline CommandResult RunCommandForOutput(const std::string& command) {
    CommandResult result;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        return result;
    }
    char buffer[4096];
    for (std::size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        result.output.append(buffer, read);
    }
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

/// Runs velmorine with the arguments (shell-quoted by the caller); the exit status.
inline int RunVelmorine(const std::string& arguments) { return RunCommand(Quoted(VELMORINE_BINARY) + " " + arguments); }

/// The arguments that read the content of the source tree.
inline std::string ShippedContent() { return "--assets " + Quoted(std::string(VELMORINE_SOURCE_DIR) + "/assets"); }

/// A fresh folder under the system's temporary folder.
inline std::filesystem::path FreshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / ("velmorine-e2e-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace E2E
