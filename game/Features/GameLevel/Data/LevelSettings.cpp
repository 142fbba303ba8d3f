/*
 * Finds a level's entries by player level, checks its numbers once loaded and ties its members to
 * their authored field names. The lookups scan their list from the front and match the player
 * level exactly, so authored order decides between duplicates. The item card lookup goes through
 * the preset lookup, so both settle on the same preset. The pointers handed out lead into this
 * object's own vectors and stop being valid when a setter replaces the vector.
 */
#include "Features/GameLevel/Data/LevelSettings.h"

#include "Features/GameLevel/Services/LevelManagementService.h"
#include "engine/Assets/ContentChecks.h"

namespace Features::GameLevel::Data {

bool LevelSettings::TryGetPlayerLevelToProgressionId(int playerLevel, const PlayerLevelToProgressionId*& entry) const {
    entry = nullptr;
    // There is no nearest match: with entries for levels 1, 3 and 5, a call with 4 finds nothing
    // and leaves `entry` null.
    for (const PlayerLevelToProgressionId& candidate : _playerLevelToProgressionIds) {
        if (candidate.PlayerLevel() == playerLevel) {
            entry = &candidate;
            break;
        }
    }
    // The order of the tests matters: the entry is checked before its id is read, and the optional
    // before the string inside it.
    return entry && entry->SingleProgressionId() && !entry->SingleProgressionId()->empty();
}

bool LevelSettings::TryGetItemCardsPreset(int playerLevel,
                                          const std::vector<Engine::Ref<AInGameItems>>*& itemCards) const {
    const PlayerLevelToItemCard* entry = nullptr;
    // `entry` is read only when the lookup has set it. The address taken is that of the preset's
    // own list, so an empty list still gives a non-null pointer.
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

// The level's numbers keep the ranges its battle needs: an infinite wave never ends, an
// experience base of 0 levels up for ever. (A level without waves is refused by
// GameSettings::CheckPlayable: single features are tested with such levels.)
void LevelSettings::OnLoaded() {
    using namespace Engine::ContentChecks;
    FinitePositive(_mainPointInitialHealth, "_mainPointInitialHealth");
    FinitePositive(_experienceMultiplier, "_experienceMultiplier");
    FinitePositive(_experienceToNextLevelBaseValue, "_experienceToNextLevelBaseValue");
    FiniteNotNegative(_wavesCollection.WaveTitleDuration(), "_wavesCollection._waveTitleDuration");
    const std::string waves = "_wavesCollection._waveSettings";
    for (int i = 0; i < _wavesCollection.WavesCount(); ++i) {
        const WaveSettings& wave = _wavesCollection.GetWaveSettings(i);
        // The path grows with the nesting, from wave list to wave to item list to item, so each
        // check names the exact entry its number belongs to.
        const std::string field = Item(waves, static_cast<std::size_t>(i));
        FiniteNotNegative(wave.WaveDurationInSeconds(), field + "._waveDurationInSeconds");
        for (std::size_t j = 0; j < wave.WaveItemSettings().size(); ++j) {
            const WaveItemSettings& item = wave.WaveItemSettings()[j];
            const std::string itemField = Item(field + "._waveItemSettings", j);
            // The count is an integer, so its sign is all there is to check; the delay is a float
            // and could also be infinite or NaN.
            NotNegative(item.MaxBotCountToSpawn(), itemField + "._maxBotCountToSpawn");
            FiniteNotNegative(item.SpawnDelay(), itemField + "._spawnDelay");
        }
    }
}

void LevelSettings::Describe(Engine::FieldList<LevelSettings>& fields) {
    // OnLoaded repeats some of these names in its checks, so a renamed field has to be changed in
    // both places.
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
