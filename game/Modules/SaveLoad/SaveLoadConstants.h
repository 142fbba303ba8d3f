#pragma once
// Every persisted name of the game carries the save version. Paths are built from the data
// folder at each call, so a changed data folder (tests, --data-dir) is always honoured.
#include <array>
#include <string>
#include <string_view>

namespace Modules::SaveLoad {

class SaveLoadConstants {
public:
    static constexpr int SaveVersionIndex = 14;
    static constexpr std::string_view SaveVersionPrefix = "saveversion";
    static constexpr std::string_view JsonFileExtension = ".json";
    static constexpr std::string_view SaveLoadPath = "SaveLoad.json";

    /// "CurrentWorldIndex" -> "CurrentWorldIndex.saveversion14".
    static std::string BuildPrefsKey(std::string_view key);
    /// "unlocked_items" -> "<data folder>/unlocked_itemssaveversion14.json".
    static std::string BuildFilePathInternal(std::string_view fileName);

    static std::string SingleProgressionsFilePath();
    static std::string MetaCardsLevelFilePath();
    static std::string AnalyticDataFilePath();
    static std::string UnlockedItemsFilePath();
    static std::array<std::string, 4> AllFilePaths();

    static std::string ApplicationLaunchedPrefsKey();
    static std::string SaveVersionPrefsKey();
    static std::string CurrentGameLevelPrefsKey();
    static std::string CurrentGameLevelFailedCountPrefsKey();
};

} // namespace Modules::SaveLoad
