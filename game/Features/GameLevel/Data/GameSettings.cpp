/*
 * Looks up worlds and levels by index, checks the content and names the fields that the settings
 * are filled from. The lookups build on one another: the level check tests the world first, and
 * fetching a level relies on that check before it indexes. Content is checked in two steps:
 * OnLoaded looks at single numbers, while CheckPlayable looks at the lists as a whole and stops
 * with a ContentError at the first gap.
 */
#include "Features/GameLevel/Data/GameSettings.h"

#include "Features/Bots/MainComponents/ABot.h"
#include "Features/GameLevel/Data/LevelSettings.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/ContentChecks.h"

namespace Features::GameLevel::Data {

bool GameSettings::IsValidLevelIndex(int worldIndex, int levelIndex) const {
    // The order of the && matters: GetWorldSettings gives nullptr for a bad world index, so it may
    // be followed only once the world test has passed.
    return IsValidWorldIndex(worldIndex) && GetWorldSettings(worldIndex)->IsValidLevelIndex(levelIndex);
}

const WorldSettings* GameSettings::GetWorldSettings(int worldIndex) const {
    // The pointer leads into the vector, so it must not be kept across SetWorldSettings, which
    // replaces the list.
    return IsValidWorldIndex(worldIndex) ? &_worldSettings[static_cast<std::size_t>(worldIndex)] : nullptr;
}

Engine::Ref<LevelSettings> GameSettings::GetLevelSettings(int worldIndex, int levelIndex) const {
    if (!IsValidLevelIndex(worldIndex, levelIndex)) {
        return {};
    }
    return GetWorldSettings(worldIndex)->Levels()[static_cast<std::size_t>(levelIndex)];
}

void GameSettings::OnLoaded() {
    using namespace Engine::ContentChecks;
    NotNegative(_maxCardsCount, "_maxCardsCount");
    for (std::size_t i = 0; i < _playerTeamSettings.size(); ++i) {
        // The entry's index goes into the field name, so that a bad count can be traced to its
        // place in the list.
        NotNegative(_playerTeamSettings[i].Count(), Item("_playerTeamSettings", i) + "._count");
    }
}

namespace {

/// "Settings/GameSettings.json: GameSettings: field '...': problem", for the asset's own file.
[[noreturn]] void FailIn(const Engine::Object& asset, const char* className, const std::string& field, const std::string& problem) {
    try {
        // Fail words the message for the field; its error is caught here only to put the asset's
        // path and class name in front. Being marked noreturn, this function relies on Fail to
        // throw every time.
        Engine::ContentChecks::Fail(field, problem);
    } catch (const Engine::ContentError& error) {
        throw Engine::ContentError(Engine::AssetDatabase::PathOf(asset) + ": " + className + ": " + error.what());
    }
}

} // namespace

void GameSettings::CheckPlayable() const {
    if (_worldSettings.empty()) {
        FailIn(*this, "GameSettings", "_worldSettings", "the game needs at least one world");
    }
    for (std::size_t i = 0; i < _worldSettings.size(); ++i) {
        const std::string world = Engine::ContentChecks::Item("_worldSettings", i);
        if (_worldSettings[i].Levels().empty()) {
            FailIn(*this, "GameSettings", world + "._levels", "a world needs at least one level");
        }
        for (const Engine::Ref<LevelSettings>& level : _worldSettings[i].Levels()) {
            // An absent entry is passed over and is no error here. For a live one the error names
            // the level's own asset, since that is where the waves are kept.
            if (level && level->WavesCollection().WavesCount() == 0) {
                FailIn(*level, "LevelSettings", "_wavesCollection._waveSettings", "a level needs at least one wave");
            }
        }
    }
    if (_unLockedTowersOnStart.empty()) {
        FailIn(*this, "GameSettings", "_unLockedTowersOnStart", "at least one tower must be unlocked at the start");
    }
    for (const auto& tower : _inGameTowersCollectionSettings.TowersSettings()) {
        // As with the levels, absent entries are skipped and the error points to the tower's
        // asset, not to this one.
        if (tower && tower->TowerLevels().empty()) {
            FailIn(*tower, "InGameTowerLevelsSettings", "_towerLevels", "a tower needs at least one level");
        }
    }
}

void GameSettings::Describe(Engine::FieldList<GameSettings>& fields) {
    // The strings match the member names and also the field names written out in the errors above,
    // so a rename has to cover both.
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
