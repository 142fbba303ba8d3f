/*
 * Derives a scene's name and its game-visible path from its file path by swapping fixed prefixes
 * and suffixes, and turns such a path back into a file path. The constructor works both out once
 * and refuses a null tree.
 */
#include "engine/Scenes/SceneAsset.h"

#include "engine/Platform/Errors.h"

#include <cstring>

namespace Engine {

namespace {

std::string WithoutSuffix(const std::string& text, const char* suffix) {
    const std::size_t length = std::strlen(suffix);
    const bool ends = text.size() >= length && text.compare(text.size() - length, length, suffix) == 0;
    return ends ? text.substr(0, text.size() - length) : text;
}

} // namespace

// The name and path are computed from _file, not from the moved-from parameter, so _file must stay
// declared before them.
SceneAsset::SceneAsset(std::string file, std::shared_ptr<const ObjectTree> tree)
    : _file(std::move(file)), _tree(std::move(tree)), _sceneName(SceneNameOf(_file)), _scenePath(ScenePathOf(_file)) {
    if (!_tree) {
        throw InvalidOperationError("A scene asset needs a tree: " + _file);
    }
    SetName(_sceneName);
}

std::string SceneAsset::ScenePathOf(const std::string& file) {
    return PathPrefix + WithoutSuffix(file, FileSuffix) + PathSuffix;
}

std::string SceneAsset::FileOf(const std::string& scenePath) {
    const std::size_t prefix = std::strlen(PathPrefix);
    const std::size_t suffix = std::strlen(PathSuffix);
    // The <= also refuses a path with nothing between the two parts: "Assets/.scene" is 7 + 6 = 13
    // characters long.
    if (scenePath.size() <= prefix + suffix || scenePath.compare(0, prefix, PathPrefix) != 0 ||
        scenePath.compare(scenePath.size() - suffix, suffix, PathSuffix) != 0) {
        return {};
    }
    return scenePath.substr(prefix, scenePath.size() - prefix - suffix) + FileSuffix;
}

std::string SceneAsset::SceneNameOf(const std::string& file) {
    const auto slash = file.rfind('/');
    return WithoutSuffix(slash == std::string::npos ? file : file.substr(slash + 1), FileSuffix);
}

} // namespace Engine
