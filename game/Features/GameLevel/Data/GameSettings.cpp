#include "Features/GameLevel/Data/GameSettings.h"

#include "Features/Bots/MainComponents/ABot.h"
#include "Features/GameLevel/Data/LevelSettings.h"

namespace Features::GameLevel::Data {

bool GameSettings::IsValidLevelIndex(int worldIndex, int levelIndex) const {
    return IsValidWorldIndex(worldIndex) && GetWorldSettings(worldIndex)->IsValidLevelIndex(levelIndex);
}

const WorldSettings* GameSettings::GetWorldSettings(int worldIndex) const {
    return IsValidWorldIndex(worldIndex) ? &_worldSettings[static_cast<std::size_t>(worldIndex)] : nullptr;
}

Engine::Ref<LevelSettings> GameSettings::GetLevelSettings(int worldIndex, int levelIndex) const {
    if (!IsValidLevelIndex(worldIndex, levelIndex)) {
        return {};
    }
    return GetWorldSettings(worldIndex)->Levels()[static_cast<std::size_t>(levelIndex)];
}

void GameSettings::Describe(Engine::FieldList<GameSettings>& fields) {
    fields.Field("_botPrefabsForDebug", &GameSettings::_botPrefabsForDebug)
        .Field("_worldSettings", &GameSettings::_worldSettings)
        .Field("_playerTeamSettings", &GameSettings::_playerTeamSettings)
        .Field("_enableSaveLoad", &GameSettings::_enableSaveLoad)
        .Field("_cameraSettings", &GameSettings::_cameraSettings)
        .Field("_maxCardsCount", &GameSettings::_maxCardsCount)
        .Field("_unLockedTowersOnStart", &GameSettings::_unLockedTowersOnStart)
        .Field("_unLockedIngredientsOnStart", &GameSettings::_unLockedIngredientsOnStart)
        .Field("_towerIngredientCollectionSettings", &GameSettings::_towerIngredientCollectionSettings)
        .Field("_enableTowerTapToFire", &GameSettings::_enableTowerTapToFire)
        .Field("_inGameTowersCollectionSettings", &GameSettings::_inGameTowersCollectionSettings)
        .Field("_dialogueSettings", &GameSettings::_dialogueSettings)
        .Field("_tutorialSettings", &GameSettings::_tutorialSettings);
}

} // namespace Features::GameLevel::Data
