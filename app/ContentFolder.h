#pragma once
// Where the game's content is. A run needs it before anything else, so it is settled once, at
// the start, and a run that cannot find it says so and stops instead of idling on an empty
// scene.
#include <string>

namespace App {

struct ContentFolderSearch {
    /// The content folder, absolute; empty when none was found.
    std::string folder;
    /// Why none was found, with every place looked at; empty when found.
    std::string error;
};

/// The folder given with --assets when not empty, else $VELMORINE_ASSETS_DIR when set, else the
/// folder installed beside the binary (share/velmorine/assets from its bin folder; a build
/// folder links the same place to the source tree's assets), so that the game runs from any
/// working folder. The folder must exist.
[[nodiscard]] ContentFolderSearch FindContentFolder(const std::string& given);

} // namespace App
