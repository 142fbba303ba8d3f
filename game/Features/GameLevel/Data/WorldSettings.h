#pragma once
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Ref.h"

#include <string>
#include <vector>

namespace Features::GameLevel::Data {

class LevelSettings;

/// One world (location): its name on the menu and its levels in play order.
class WorldSettings {
  public:
    WorldSettings() = default;
    WorldSettings(std::string worldName, std::vector<Engine::Ref<LevelSettings>> levels)
        : _worldName(std::move(worldName)), _levels(std::move(levels)) {}

    const std::string& WorldName() const { return _worldName; }
    /// Index = level index within the world. An entry may be absent (null in the file).
    const std::vector<Engine::Ref<LevelSettings>>& Levels() const { return _levels; }
    bool IsValidLevelIndex(int levelIndex) const {
        return levelIndex >= 0 && levelIndex < static_cast<int>(_levels.size());
    }

    static void Describe(Engine::FieldList<WorldSettings>& fields);

  private:
    std::string _worldName = "World 1";
    std::vector<Engine::Ref<LevelSettings>> _levels;
};

} // namespace Features::GameLevel::Data
