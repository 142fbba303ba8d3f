#pragma once
#include "Features/GameLevel/Data/Ingredients/InGameIngredientLevelsSettings.h"
#include "Features/GameLevel/Data/PlayerLevelToItemCard.h"
#include "Features/GameLevel/Data/PlayerLevelToProgressionId.h"
#include "Features/GameLevel/Data/Towers/InGameTowerLevelsSettings.h"
#include "Features/GameLevel/Data/WavesCollection.h"
#include "Features/Money/Data/Reward.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/Prefab.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Assets/ScriptableObject.h"

#include <string>
#include <vector>

namespace Features::GameLevel::Services {
class LevelManagementService;
}

namespace Features::GameLevel::Data {

/// One level of a world: its template, its waves, the main point's health, the experience
/// curve, the card presets by player level, the items a win unlocks and the rewards (the chest
/// rewards mark the level on the menu's track). Authored as a settings file; the setters serve
/// levels assembled in code.
class LevelSettings final : public Engine::ScriptableObject {
  public:
    const std::string& LevelName() const { return _levelName; }
    /// The level object's template; its root carries the level management service.
    const Engine::PrefabRef<Services::LevelManagementService>& LevelPrefab() const { return _levelPrefab; }
    float MainPointInitialHealth() const { return _mainPointInitialHealth; }
    float ExperienceMultiplier() const { return _experienceMultiplier; }
    float ExperienceToNextLevelBaseValue() const { return _experienceToNextLevelBaseValue; }
    const Engine::Ref<Engine::Prefab>& MenuLevelBackgroundPrefab() const { return _menuLevelBackgroundPrefab; }
    const std::vector<PlayerLevelToItemCard>& PlayerLevelToItemCards() const { return _playerLevelToItemCards; }
    const std::vector<Engine::Ref<Towers::InGameTowerLevelsSettings>>& UnLockTowers() const { return _unLockTowers; }
    const std::vector<Engine::Ref<Ingredients::InGameIngredientLevelsSettings>>& UnLockIngredients() const {
        return _unLockIngredients;
    }
    const Data::WavesCollection& WavesCollection() const { return _wavesCollection; }
    const std::vector<PlayerLevelToProgressionId>& PlayerLevelToProgressionIds() const {
        return _playerLevelToProgressionIds;
    }
    const std::vector<Money::Data::Reward>& WinRewards() const { return _winRewards; }
    const std::vector<Money::Data::Reward>& LoseRewards() const { return _loseRewards; }
    const std::vector<Money::Data::Reward>& ChestRewards() const { return _chestRewards; }

    /// The first entry for the player level. True only when it exists and names a step (a
    /// non-empty id); an entry with an empty id is still handed back.
    bool TryGetPlayerLevelToProgressionId(int playerLevel, const PlayerLevelToProgressionId*& entry) const;

    /// The item list of the first preset for the player level; true when one is found, even
    /// with an empty list (nullptr when none is).
    bool TryGetItemCardsPreset(int playerLevel, const std::vector<Engine::Ref<AInGameItems>>*& itemCards) const;
    /// The first preset for the player level; true when one is found.
    bool TryGetPlayerLevelToItemCard(int playerLevel, const PlayerLevelToItemCard*& entry) const;

    void SetLevelName(std::string levelName) { _levelName = std::move(levelName); }
    void SetLevelPrefab(Engine::PrefabRef<Services::LevelManagementService> levelPrefab) {
        _levelPrefab = std::move(levelPrefab);
    }
    void SetMainPointInitialHealth(float health) { _mainPointInitialHealth = health; }
    void SetWavesCollection(Data::WavesCollection wavesCollection) { _wavesCollection = std::move(wavesCollection); }
    void SetExperienceCurve(float experienceToNextLevelBaseValue, float experienceMultiplier) {
        _experienceToNextLevelBaseValue = experienceToNextLevelBaseValue;
        _experienceMultiplier = experienceMultiplier;
    }
    void SetPlayerLevelToItemCards(std::vector<PlayerLevelToItemCard> presets) {
        _playerLevelToItemCards = std::move(presets);
    }
    void SetPlayerLevelToProgressionIds(std::vector<PlayerLevelToProgressionId> entries) {
        _playerLevelToProgressionIds = std::move(entries);
    }

    void SetChestRewards(std::vector<Money::Data::Reward> rewards) { _chestRewards = std::move(rewards); }

    void OnLoaded() override;
    static void Describe(Engine::FieldList<LevelSettings>& fields);

  private:
    std::string _levelName;
    Engine::PrefabRef<Services::LevelManagementService> _levelPrefab;
    float _mainPointInitialHealth = 200.0f;
    float _experienceMultiplier = 1.15f;
    float _experienceToNextLevelBaseValue = 15.0f;
    Engine::Ref<Engine::Prefab> _menuLevelBackgroundPrefab;
    std::vector<PlayerLevelToItemCard> _playerLevelToItemCards;
    std::vector<Engine::Ref<Towers::InGameTowerLevelsSettings>> _unLockTowers;
    std::vector<Engine::Ref<Ingredients::InGameIngredientLevelsSettings>> _unLockIngredients;
    Data::WavesCollection _wavesCollection;
    std::vector<PlayerLevelToProgressionId> _playerLevelToProgressionIds;
    std::vector<Money::Data::Reward> _winRewards;
    std::vector<Money::Data::Reward> _loseRewards;
    std::vector<Money::Data::Reward> _chestRewards;
};

} // namespace Features::GameLevel::Data
