/*
 * Settles the content folder by trying the given path, then the environment, then a place relative
 * to the running binary. The first source that is named decides: if its folder is missing the
 * search ends with an error, so a mistyped path is not hidden by another copy of the content. A
 * result carries either a folder or an error.
 */
#include "ContentFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace App {

namespace fs = std::filesystem;

namespace {

std::string Absolute(const fs::path& folder) {
    std::error_code error;
    const fs::path absolute = fs::absolute(folder, error);
    // If the absolute path cannot be worked out, the folder is kept as given. lexically_normal
    // folds /opt/bin/../share into /opt/share by text alone.
    return (error ? folder : absolute).lexically_normal().string();
}

bool IsFolder(const std::string& folder) {
    std::error_code error;
    return fs::is_directory(folder, error);
}

// The content folder as installed beside the binary, found from the binary's own path whatever the
// working folder or the name it was started by.
std::string BesideTheBinary() {
    std::error_code error;
    const fs::path binary = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return Absolute(binary.parent_path() / VELMORINE_CONTENT_FROM_BINARY);
}

ContentFolderSearch Found(const std::string& folder) { return {Absolute(folder), {}}; }

ContentFolderSearch NotFound(const std::string& error) { return {{}, error}; }

} // namespace

ContentFolderSearch FindContentFolder(const std::string& given) {
    if (!given.empty()) {
        return IsFolder(given) ? Found(given) : NotFound("The content folder given with --assets does not exist: " + given);
    }
    // A variable set to an empty string counts as unset.
    if (const char* fromEnvironment = std::getenv("VELMORINE_ASSETS_DIR"); fromEnvironment && *fromEnvironment) {
        return IsFolder(fromEnvironment)
                   ? Found(fromEnvironment)
                   : NotFound(std::string("The content folder named by VELMORINE_ASSETS_DIR does not exist: ") + fromEnvironment);
    }
    const std::string installed = BesideTheBinary();
    if (!installed.empty() && IsFolder(installed)) {
        return Found(installed);
    }
    return NotFound("The game's content was not found: looked for it beside the binary, in " +
                    (installed.empty() ? std::string("share/velmorine/assets") : installed) +
                    ". Install the game with `cmake --install`, or name a content folder with --assets DIR.");
}

} // namespace App
