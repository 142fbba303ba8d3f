#include "Features/GameLevel/Data/LevelSettings.h"

#include "Features/GameLevel/Services/LevelManagementService.h"

namespace Features::GameLevel::Data {

bool LevelSettings::TryGetPlayerLevelToProgressionId(int playerLevel, const PlayerLevelToProgressionId*& entry) const {
    entry = nullptr;
    for (const PlayerLevelToProgressionId& candidate : _playerLevelToProgressionIds) {
        if (candidate.PlayerLevel() == playerLevel) {
            entry = &candidate;
            break;
        }
    }
    return entry && entry->SingleProgressionId() && !entry->SingleProgressionId()->empty();
}

void LevelSettings::Describe(Engine::FieldList<LevelSettings>& fields) {
    fields.Field("_levelName", &LevelSettings::_levelName)
        .Field("_levelPrefab", &LevelSettings::_levelPrefab)
        .Field("_mainPointInitialHealth", &LevelSettings::_mainPointInitialHealth)
        .Field("_experienceMultiplier", &LevelSettings::_experienceMultiplier)
        .Field("_experienceToNextLevelBaseValue", &LevelSettings::_experienceToNextLevelBaseValue)
        .Field("_menuLevelBackgroundPrefab", &LevelSettings::_menuLevelBackgroundPrefab)
        .Field("_wavesCollection", &LevelSettings::_wavesCollection)
        .Field("_playerLevelToProgressionIds", &LevelSettings::_playerLevelToProgressionIds);
}

} // namespace Features::GameLevel::Data
