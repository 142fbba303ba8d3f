#pragma once
#include "Features/Dialogue/Data/DialogueSettings.h"
#include "Features/GameLevel/Data/CameraSettings.h"
#include "Features/GameLevel/Data/Ingredients/TowerIngredientCollectionSettings.h"
#include "Features/GameLevel/Data/PlayerTeamSettings.h"
#include "Features/GameLevel/Data/Towers/InGameTowersCollectionSettings.h"
#include "Features/GameLevel/Data/TutorialSettings.h"
#include "Features/GameLevel/Data/WorldSettings.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Assets/ScriptableObject.h"

#include <vector>

namespace Features::GameLevel::Data {

/// The game's one settings asset for the battle side: the worlds with their levels, the
/// player's team, the debug bots, every tower and ingredient type, the dialogues, the tutorial
/// and the game-wide switches. Lookups by index never
/// reach past a list: an index outside it gives nothing.
class GameSettings final : public Engine::ScriptableObject {
  public:
    const std::vector<Engine::PrefabRef<Bots::MainComponents::ABot>>& BotPrefabsForDebug() const {
        return _botPrefabsForDebug;
    }
    const std::vector<Data::PlayerTeamSettings>& PlayerTeamSettings() const { return _playerTeamSettings; }
    bool EnableSaveLoad() const { return _enableSaveLoad; }
    const Data::CameraSettings& CameraSettings() const { return _cameraSettings; }
    /// Most cards one level-up offers; 0 or less offers none.
    int MaxCardsCount() const { return _maxCardsCount; }
    const std::vector<Engine::Ref<Towers::InGameTowerLevelsSettings>>& UnLockedTowersOnStart() const {
        return _unLockedTowersOnStart;
    }
    const std::vector<Engine::Ref<Ingredients::InGameIngredientLevelsSettings>>& UnLockedIngredientsOnStart() const {
        return _unLockedIngredientsOnStart;
    }
    const Ingredients::TowerIngredientCollectionSettings& TowerIngredientCollectionSettings() const {
        return _towerIngredientCollectionSettings;
    }
    bool EnableTowerTapToFire() const { return _enableTowerTapToFire; }
    const Towers::InGameTowersCollectionSettings& InGameTowersCollectionSettings() const {
        return _inGameTowersCollectionSettings;
    }
    const Dialogue::Data::DialogueSettings& DialogueSettings() const { return _dialogueSettings; }
    const Data::TutorialSettings& TutorialSettings() const { return _tutorialSettings; }

    int WorldsCount() const { return static_cast<int>(_worldSettings.size()); }
    bool IsValidWorldIndex(int worldIndex) const { return worldIndex >= 0 && worldIndex < WorldsCount(); }
    /// The world and the level index are both inside their lists (the world is tested first).
    bool IsValidLevelIndex(int worldIndex, int levelIndex) const;
    /// The world at the index; nullptr outside the list.
    const WorldSettings* GetWorldSettings(int worldIndex) const;
    /// The level of the world; unset outside either list, or when the entry itself is absent.
    Engine::Ref<LevelSettings> GetLevelSettings(int worldIndex, int levelIndex) const;

    void SetWorldSettings(std::vector<WorldSettings> worlds) { _worldSettings = std::move(worlds); }
    void SetPlayerTeamSettings(std::vector<Data::PlayerTeamSettings> team) { _playerTeamSettings = std::move(team); }
    void SetMaxCardsCount(int maxCardsCount) { _maxCardsCount = maxCardsCount; }
    void SetInGameTowersCollectionSettings(Towers::InGameTowersCollectionSettings towers) {
        _inGameTowersCollectionSettings = std::move(towers);
    }
    void SetTowerIngredientCollectionSettings(Ingredients::TowerIngredientCollectionSettings ingredients) {
        _towerIngredientCollectionSettings = std::move(ingredients);
    }
    void SetBotPrefabsForDebug(std::vector<Engine::PrefabRef<Bots::MainComponents::ABot>> bots) {
        _botPrefabsForDebug = std::move(bots);
    }

    void SetDialogueSettings(Dialogue::Data::DialogueSettings dialogues) { _dialogueSettings = std::move(dialogues); }
    void SetTutorialSettings(Data::TutorialSettings tutorial) { _tutorialSettings = std::move(tutorial); }

    void OnLoaded() override;
    /// Throws ContentError, naming the file, the object and the field, when the content can't
    /// make a game: no world, a world without levels, a level without waves, no tower unlocked
    /// at the start, a tower without levels. The start-up checks it; tests of single features
    /// may load settings that are not a whole game.
    void CheckPlayable() const;
    static void Describe(Engine::FieldList<GameSettings>& fields);

  private:
    std::vector<Engine::PrefabRef<Bots::MainComponents::ABot>> _botPrefabsForDebug;
    std::vector<WorldSettings> _worldSettings;
    std::vector<Data::PlayerTeamSettings> _playerTeamSettings;
    bool _enableSaveLoad = true;
    Data::CameraSettings _cameraSettings;
    int _maxCardsCount = 3;
    std::vector<Engine::Ref<Towers::InGameTowerLevelsSettings>> _unLockedTowersOnStart;
    std::vector<Engine::Ref<Ingredients::InGameIngredientLevelsSettings>> _unLockedIngredientsOnStart;
    Ingredients::TowerIngredientCollectionSettings _towerIngredientCollectionSettings;
    bool _enableTowerTapToFire = true;
    Towers::InGameTowersCollectionSettings _inGameTowersCollectionSettings;
    Dialogue::Data::DialogueSettings _dialogueSettings;
    Data::TutorialSettings _tutorialSettings;
};

} // namespace Features::GameLevel::Data
