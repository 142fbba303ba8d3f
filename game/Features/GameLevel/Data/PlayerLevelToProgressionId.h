#pragma once
#include "engine/Assets/FieldList.h"

#include <optional>
#include <string>

namespace Features::GameLevel::Data {

/// A tutorial step reported when the player reaches a level within a battle.
class PlayerLevelToProgressionId {
  public:
    PlayerLevelToProgressionId() = default;
    PlayerLevelToProgressionId(int playerLevel, std::optional<std::string> singleProgressionId)
        : _playerLevel(playerLevel), _singleProgressionId(std::move(singleProgressionId)) {}

    int PlayerLevel() const { return _playerLevel; }
    /// Absent (null in the file) differs from an empty id only in how it was authored; both
    /// report no step.
    const std::optional<std::string>& SingleProgressionId() const { return _singleProgressionId; }

    static void Describe(Engine::FieldList<PlayerLevelToProgressionId>& fields) {
        fields.Field("_playerLevel", &PlayerLevelToProgressionId::_playerLevel)
            .Field("_singleProgressionId", &PlayerLevelToProgressionId::_singleProgressionId);
    }

  private:
    int _playerLevel = 0;
    std::optional<std::string> _singleProgressionId;
};

} // namespace Features::GameLevel::Data
