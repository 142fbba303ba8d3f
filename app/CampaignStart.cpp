/*
 * Writes a save that puts the player at the start of a chosen level. SaveProgressBeforeLevel
 * flattens the worlds into one list, so a level number is a list index plus one and also yields
 * the world and level indexes to store. UnlockList gathers the items without repeats, while
 * TutorialSteps and DialoguesShown supply the progression ids to mark as done. Nothing is written
 * until the number has been checked and these lists are complete.
 */
#include "CampaignStart.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "Features/GameCore/Locations/Impl/LocationManagementService.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/GameLevel/Data/LevelSettings.h"
#include "Modules/Analytic/Data/AnalyticData.h"
#include "Modules/SaveLoad/Impl/SaveLoadService.h"
#include "Modules/SaveLoad/Impl/UnlockedItem.h"
#include "engine/Assets/AssetDatabase.h"

namespace App {

namespace {

using Features::GameLevel::Data::GameSettings;
using Features::GameLevel::Data::LevelSettings;
using Modules::SaveLoad::Impl::UnlockedItem;

constexpr const char* kGameSettingsPath = "Settings/GameSettings.json";

struct Position {
    int world = 0;
    int level = 0;
};

// The levels in play order, each with its place in its world.
std::vector<std::pair<Position, const LevelSettings*>> LevelsInPlayOrder(const GameSettings& settings) {
    std::vector<std::pair<Position, const LevelSettings*>> levels;
    for (int world = 0; world < settings.WorldsCount(); ++world) {
        const auto& worldLevels = settings.GetWorldSettings(world)->Levels();
        for (int level = 0; level < static_cast<int>(worldLevels.size()); ++level) {
            // A level whose reference does not resolve keeps its place as null, so the numbers of
            // later levels do not shift.
            levels.push_back({{world, level}, worldLevels[static_cast<std::size_t>(level)].TryGet()});
        }
    }
    return levels;
}

class UnlockList {
  public:
    template <typename Items> void Add(const Items& items, bool announce) {
        for (const auto& item : items) {
            // insert reports true only for an id seen for the first time, so the first Add of an
            // item decides its announce flag: one on a start list stays unannounced even if the
            // last win grants it too.
            if (item && _ids.insert(item->ItemStringId()).second) {
                _items.push_back(std::make_shared<UnlockedItem>(item->ItemStringId(), true, announce));
            }
        }
    }
    const std::vector<std::shared_ptr<UnlockedItem>>& Items() const { return _items; }

  private:
    std::set<std::string> _ids;
    std::vector<std::shared_ptr<UnlockedItem>> _items;
};

// Every tutorial step a player has taken by the end of the first battle and the first menu.
std::vector<std::string> TutorialSteps(const GameSettings& settings) {
    const auto& tutorial = settings.TutorialSettings();
    std::vector<std::string> steps{tutorial.TowerSpawnGenericProgressionId(), tutorial.IngredientSpawnGenericProgressionId(),
                                   tutorial.WaitForIngredientGenericProgressionId(), tutorial.OpenMenuGenericProgressionId()};
    const auto addHands = [&steps](const auto& conditions) {
        for (const auto& condition : conditions) {
            steps.push_back(condition.HandShownProgressionId());
        }
    };
    addHands(tutorial.ShowHandOnTowerTutorialConditions());
    addHands(tutorial.ShowHandOnMenuTutorialConditions());
    addHands(tutorial.TowerCardByStringIdTutorialConditions());
    addHands(tutorial.CardByTypeTutorialConditions());
    return steps;
}

// The dialogues of earlier levels are done; those that the level itself starts are not.
std::vector<std::string> DialoguesShown(const GameSettings& settings, const LevelSettings& level) {
    std::set<std::string> ownSteps;
    for (const auto& entry : level.PlayerLevelToProgressionIds()) {
        if (entry.SingleProgressionId()) {
            ownSteps.insert(*entry.SingleProgressionId());
        }
    }
    std::vector<std::string> shown;
    for (const auto& dialogue : settings.DialogueSettings().DialogueEntries()) {
        // Both ids go in, the one that triggers the dialogue and the one that records it as shown.
        // A trigger among this level's own steps stays out, so the level can still start its
        // dialogue.
        if (!ownSteps.count(dialogue.ProgressionIdToShowDialogue())) {
            shown.push_back(dialogue.ProgressionIdToShowDialogue());
            shown.push_back(dialogue.DialogueShownSingleProgressionId());
        }
    }
    return shown;
}

} // namespace

bool SaveProgressBeforeLevel(int levelNumber, std::string& error) {
    const GameSettings* settings = Engine::AssetDatabase::Load<GameSettings>(kGameSettingsPath);
    // decltype does not evaluate its operand, so null settings are not dereferenced; they give an
    // empty list, and the check below then rejects every number.
    const auto levels = settings ? LevelsInPlayOrder(*settings) : decltype(LevelsInPlayOrder(*settings)){};
    // The range is tested before the list is indexed, and a null level is refused here because
    // *level is used further down.
    if (levelNumber < 1 || levelNumber > static_cast<int>(levels.size()) || !levels[levelNumber - 1].second) {
        error = "no level " + std::to_string(levelNumber) + " in " + kGameSettingsPath + " (it has " +
                std::to_string(levels.size()) + ")";
        return false;
    }
    const auto& [position, level] = levels[static_cast<std::size_t>(levelNumber - 1)];
    UnlockList unlocked;
    unlocked.Add(settings->UnLockedTowersOnStart(), false);
    unlocked.Add(settings->UnLockedIngredientsOnStart(), false);
    for (int index = 0; index + 1 < levelNumber; ++index) {
        // For level 5 the indexes run from 0 to 3, and 3 + 2 == 5 marks the last win. For level 1
        // the loop does not run, leaving only the start items.
        const bool lastWin = index + 2 == levelNumber;
        if (const LevelSettings* earlier = levels[static_cast<std::size_t>(index)].second) {
            unlocked.Add(earlier->UnLockTowers(), lastWin);
            unlocked.Add(earlier->UnLockIngredients(), lastWin);
        }
    }
    std::vector<std::string> steps;
    if (levelNumber > 1) {
        steps = TutorialSteps(*settings);
        const auto dialogues = DialoguesShown(*settings, *level);
        steps.insert(steps.end(), dialogues.begin(), dialogues.end());
        // Ids left blank in the settings come through as empty strings and must not be saved as
        // progress.
        steps.erase(std::remove(steps.begin(), steps.end(), std::string()), steps.end());
    }
    Modules::SaveLoad::Impl::SaveLoadService saves;
    using Features::GameCore::Locations::Impl::LocationManagementService;
    saves.SaveApplicationLaunched();
    // The game counts its launches in the analytics record; one launch before this one makes
    // the start a later launch, which loads the saved items instead of the start lists.
    auto launches = saves.LoadAnalyticData();
    // max keeps a higher count already saved: 0 becomes 1, 7 stays 7.
    launches->SetLaunchNumber(std::max(1, launches->LaunchNumber()));
    saves.SaveInt(LocationManagementService::CurrentWorldIndexKey, position.world);
    saves.SaveInt(LocationManagementService::CurrentLevelIndexKey, position.level);
    // The saves run in this order and stop at the first that fails.
    if (!saves.SaveAnalyticData(launches) || !saves.SaveUnlockedItemsData(&unlocked.Items()) ||
        !saves.SaveSingleProgressions(steps)) {
        error = "the progress could not be saved in the data folder";
        return false;
    }
    return true;
}

} // namespace App
