/*
 * Builds the names under which the game's data is kept, preference keys and JSON file paths alike.
 * Each getter for a single key or file passes a fixed base name to one of two builders, which add
 * SaveVersionIndex. Raising that index therefore renames everything at once, and records saved
 * under the old names are no longer reached through these getters.
 */
#include "Modules/SaveLoad/SaveLoadConstants.h"

#include "engine/Platform/Application.h"
#include "engine/Storage/FileSystem.h"

namespace Modules::SaveLoad {

std::string SaveLoadConstants::BuildPrefsKey(std::string_view key) {
    return std::string(key) + ".saveversion" + std::to_string(SaveVersionIndex);
}

std::string SaveLoadConstants::BuildFilePathInternal(std::string_view fileName) {
    // No dot goes before the version here, unlike in the preference keys: "analytic_data" becomes
    // "analytic_datasaveversion14.json".
    const std::string name = std::string(fileName) + std::string(SaveVersionPrefix) + std::to_string(SaveVersionIndex) +
                             std::string(JsonFileExtension);
    return Engine::FileSystem::Join(Engine::Application::persistentDataPath(), name);
}

std::string SaveLoadConstants::SingleProgressionsFilePath() { return BuildFilePathInternal("single_progressions"); }
std::string SaveLoadConstants::MetaCardsLevelFilePath() { return BuildFilePathInternal("meta_cards_levels"); }
std::string SaveLoadConstants::AnalyticDataFilePath() { return BuildFilePathInternal("analytic_data"); }
std::string SaveLoadConstants::UnlockedItemsFilePath() { return BuildFilePathInternal("unlocked_items"); }

// A new file getter has to be added here too, and the array size raised, or the list misses it.
std::array<std::string, 4> SaveLoadConstants::AllFilePaths() {
    return {SingleProgressionsFilePath(), MetaCardsLevelFilePath(), AnalyticDataFilePath(), UnlockedItemsFilePath()};
}

std::string SaveLoadConstants::ApplicationLaunchedPrefsKey() { return BuildPrefsKey("application.launched"); }
std::string SaveLoadConstants::SaveVersionPrefsKey() { return BuildPrefsKey("save.version"); }
std::string SaveLoadConstants::CurrentGameLevelPrefsKey() { return BuildPrefsKey("game.level"); }
std::string SaveLoadConstants::CurrentGameLevelFailedCountPrefsKey() { return BuildPrefsKey("game.level.failed.count"); }

} // namespace Modules::SaveLoad
