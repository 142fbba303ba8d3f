#pragma once
// Starts the velmorine executable (or another command) for whole-run tests.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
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

/// Runs velmorine as RunVelmorine does, with what it wrote on stderr kept in `errorText`.
inline int RunVelmorineCapturingErrors(const std::string& arguments, const std::filesystem::path& errorFile,
                                       std::string& errorText) {
    const std::string command =
        std::string("\"") + VELMORINE_BINARY + "\" " + arguments + " > /dev/null 2> \"" + errorFile.string() + "\"";
    const int status = std::system(command.c_str());
    std::ifstream file(errorFile);
    errorText.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// A fresh folder under the system's temporary folder.
inline std::filesystem::path FreshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / ("velmorine-e2e-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

/// A copy of the shipped content in `folder`/assets, for a test to change; its path.
inline std::filesystem::path CopyShippedContent(const std::filesystem::path& folder) {
    const auto assets = folder / "assets";
    std::filesystem::copy(std::string(VELMORINE_SOURCE_DIR) + "/assets", assets, std::filesystem::copy_options::recursive);
    return assets;
}

/// Replaces the value at the JSON pointer of a content file with `json`.
inline void SetContentValue(const std::filesystem::path& assets, const std::string& file, const std::string& pointer,
                            const std::string& json) {
    const auto path = assets / file;
    nlohmann::json document;
    {
        std::ifstream in(path);
        document = nlohmann::json::parse(in);
    }
    document[nlohmann::json::json_pointer(pointer)] = nlohmann::json::parse(json);
    std::ofstream(path) << document.dump(2);
}

} // namespace E2E
