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

bool LevelSettings::TryGetItemCardsPreset(int playerLevel,
                                          const std::vector<Engine::Ref<AInGameItems>>*& itemCards) const {
    const PlayerLevelToItemCard* entry = nullptr;
    itemCards = TryGetPlayerLevelToItemCard(playerLevel, entry) ? &entry->ItemCards() : nullptr;
    return itemCards != nullptr;
}

bool LevelSettings::TryGetPlayerLevelToItemCard(int playerLevel, const PlayerLevelToItemCard*& entry) const {
    entry = nullptr;
    for (const PlayerLevelToItemCard& candidate : _playerLevelToItemCards) {
        if (candidate.PlayerLevel() == playerLevel) {
            entry = &candidate;
            return true;
        }
    }
    return false;
}

void LevelSettings::Describe(Engine::FieldList<LevelSettings>& fields) {
    fields.Field("_levelName", &LevelSettings::_levelName)
        .Field("_levelPrefab", &LevelSettings::_levelPrefab)
        .Field("_mainPointInitialHealth", &LevelSettings::_mainPointInitialHealth)
        .Field("_experienceMultiplier", &LevelSettings::_experienceMultiplier)
        .Field("_experienceToNextLevelBaseValue", &LevelSettings::_experienceToNextLevelBaseValue)
        .Field("_menuLevelBackgroundPrefab", &LevelSettings::_menuLevelBackgroundPrefab)
        .Field("_playerLevelToItemCards", &LevelSettings::_playerLevelToItemCards)
        .Field("_unLockTowers", &LevelSettings::_unLockTowers)
        .Field("_unLockIngredients", &LevelSettings::_unLockIngredients)
        .Field("_wavesCollection", &LevelSettings::_wavesCollection)
        .Field("_playerLevelToProgressionIds", &LevelSettings::_playerLevelToProgressionIds)
        .Field("_winRewards", &LevelSettings::_winRewards)
        .Field("_loseRewards", &LevelSettings::_loseRewards)
        .Field("_chestRewards", &LevelSettings::_chestRewards);
}

} // namespace Features::GameLevel::Data
