#pragma once
// A scene file ("Scenes/Game.scene.json" under the asset root), loaded and checked. Its name is
// the file name without ".scene.json" ("Game"); the path the game sees is "Assets/" followed by
// the file's path with ".scene" as the extension ("Assets/Scenes/Game.scene").
#include "engine/Assets/ObjectTree.h"
#include "engine/Objects/Object.h"

#include <memory>
#include <string>

namespace Engine {

class SceneAsset final : public Object {
  public:
    static constexpr const char* FileSuffix = ".scene.json";
    static constexpr const char* PathPrefix = "Assets/";
    static constexpr const char* PathSuffix = ".scene";

    SceneAsset(std::string file, std::shared_ptr<const ObjectTree> tree);

    /// The file's path under the asset root.
    const std::string& file() const { return _file; }
    const ObjectTree& tree() const { return *_tree; }
    const std::string& sceneName() const { return _sceneName; }
    const std::string& scenePath() const { return _scenePath; }

    /// "Scenes/Game.scene.json" gives "Assets/Scenes/Game.scene".
    static std::string ScenePathOf(const std::string& file);
    /// The inverse: "Assets/Scenes/Game.scene" gives "Scenes/Game.scene.json"; empty when the
    /// text is not of that form.
    static std::string FileOf(const std::string& scenePath);
    /// "Scenes/Game.scene.json" gives "Game".
    static std::string SceneNameOf(const std::string& file);

  private:
    std::string _file;
    std::shared_ptr<const ObjectTree> _tree;
    std::string _sceneName;
    std::string _scenePath;
};

} // namespace Engine
