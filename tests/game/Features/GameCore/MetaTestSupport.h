/*
 * Lets meta-game tests run services on real settings and storage instead of mocked ones.
 * LoadGameSettings writes a set of JSON files into a ContentFolder and loads them through the
 * asset database, while SaveLoadSpy forwards to a real save/load service and keeps counts.
 * ContentFolder redirects the asset root for the whole process, so it must exist before settings
 * are loaded. Two should not be alive together, since the first one destroyed puts the default
 * root back for both.
 */
#pragma once
// Shared by the meta-game service tests: a save/load facade over the real service that counts
// writes (and can refuse progression writes), and a content folder of its own for settings
// written as JSON.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Modules/SaveLoad/Impl/SaveLoadService.h"
#include "Core/Services/TimeManagement/ITimeScaleManagementService.h"
#include "Core/Services/Touch/ITouchListenerService.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/GameLevel/GameLevelClasses.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Platform/Errors.h"
#include "Support/ServiceDoubles.h"

namespace MetaTests {

/// The parameter named by the ArgumentNullError that `make` throws; empty when it throws none.
template <typename F>
std::string NullParameterOf(F&& make) {
    // Only ArgumentNullError is caught, so an exception of another kind goes on to the calling
    // test and is not mistaken for a missing parameter.
    try {
        make();
    } catch (const Engine::ArgumentNullError& error) {
        return error.ParamName();
    }
    return {};
}

// Forwards to the real service, so a test can check both how often something was saved and what
// was stored. The counters record calls, not successes, and are never reset here.
class SaveLoadSpy final : public Modules::SaveLoad::ISaveLoadFacade {
  public:
    using Items = std::vector<std::shared_ptr<Modules::SaveLoad::Impl::UnlockedItem>>;

    int unlockedItemsSaves = 0;
    int progressionSaves = 0;
    // Counts calls to SaveInt, SaveInts and SaveFloat. SaveBool and SaveApplicationLaunched are
    // passed on uncounted.
    int prefsSaves = 0;
    // When set, progression saves report failure and leave the stored progressions as they were.
    bool refuseProgressionSaves = false;

    void SaveApplicationLaunched() override { _real.SaveApplicationLaunched(); }
    bool LoadApplicationLaunched() override { return _real.LoadApplicationLaunched(); }
    void SaveInt(const std::string& key, int value) override {
        ++prefsSaves;
        _real.SaveInt(key, value);
    }
    // A batch counts as one write however many pairs it holds, which lets a test tell a combined
    // save from separate ones.
    void SaveInts(const std::vector<std::pair<std::string, int>>& values) override {
        ++prefsSaves;
        _real.SaveInts(values);
    }
    int LoadInt(const std::string& key, int defaultValue) override { return _real.LoadInt(key, defaultValue); }
    void SaveFloat(const std::string& key, float value) override {
        ++prefsSaves;
        _real.SaveFloat(key, value);
    }
    float LoadFloat(const std::string& key, float defaultValue) override { return _real.LoadFloat(key, defaultValue); }
    void SaveBool(const std::string& key, bool value) override { _real.SaveBool(key, value); }
    bool LoadBool(const std::string& key) override { return _real.LoadBool(key); }
    bool SaveSingleProgressions(const std::vector<std::string>& ids) override {
        ++progressionSaves;
        // The attempt is already counted at this point. If saves are refused, the short-circuit
        // skips the real service, so nothing is written and the caller gets false.
        return !refuseProgressionSaves && _real.SaveSingleProgressions(ids);
    }
    std::vector<std::string> LoadSavedSingleProgressions() override { return _real.LoadSavedSingleProgressions(); }
    bool SaveAnalyticData(const std::shared_ptr<Modules::Analytic::Data::AnalyticData>& data) override {
        return _real.SaveAnalyticData(data);
    }
    std::shared_ptr<Modules::Analytic::Data::AnalyticData> LoadAnalyticData() override { return _real.LoadAnalyticData(); }
    // The pointer is handed on as it came, null included, so the result is whatever the real
    // service makes of it.
    bool SaveUnlockedItemsData(const Items* items) override {
        ++unlockedItemsSaves;
        return _real.SaveUnlockedItemsData(items);
    }
    Items LoadUnlockedItemsData() override { return _real.LoadUnlockedItemsData(); }
    void DeleteAllSaves() override { _real.DeleteAllSaves(); }

  private:
    Modules::SaveLoad::Impl::SaveLoadService _real;
};



/// The scene's input and time services, which the locator only hands on.
using FakeTouch = GameTests::TouchDouble;
using FakeTimeScale = GameTests::TimeScaleDouble;

/// A fresh content root for one test; the default root comes back afterwards.
class ContentFolder {
  public:
    ContentFolder() {
        // Shared by all instances in the process, so successive folders end in 0, 1, 2 and so on.
        // The process id in the name keeps test processes that run at the same time apart.
        static std::atomic<int> counter{0};
        _root = std::filesystem::temp_directory_path() /
                ("velmorine-meta-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a folder of the same name may remain from an earlier run that
        // did not clean up.
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        // From here on asset paths such as "Settings/GameSettings.json" resolve inside this
        // folder.
        Engine::AssetDatabase::SetRoot(_root.string());
    }
    ~ContentFolder() {
        Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot);
        // The overload that takes an error code reports a failed removal there instead of
        // throwing, as an exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    // A copy would delete the same folder and reset the root a second time, while the other object
    // still relied on both.
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // The name may include subfolders, which are created as needed, and an existing file is
    // replaced. The stream is a temporary, so the file is flushed and closed by the end of the
    // statement and can be loaded right away.
    void Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = _root / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

  private:
    std::filesystem::path _root;
};

/// Game settings read from content: towers "Cannon" and "Laser", ingredients "Fire" and "Ice",
/// "Cannon" and "Fire" unlocked on start, and one world per entry of `levelsPerWorld` with
/// that many levels (level k of world w is "Settings/Levels/Wk.json", named "Wk").
inline Engine::Ref<Features::GameLevel::Data::GameSettings> LoadGameSettings(const ContentFolder& content, bool enableSaveLoad,
                                                                            const std::vector<int>& levelsPerWorld = {1}) {
    // Must come before the load, because the JSON refers to its classes by name in the "type"
    // fields.
    Features::GameLevel::RegisterGameLevelClasses();
    for (const char* tower : {"Cannon", "Laser"}) {
        content.Write(std::string("Settings/Towers/") + tower + ".json",
                      std::string(R"({"type": "InGameTowerLevelsSettings", "fields": {"_itemStringId": ")") + tower +
                          R"(", "_name": ")" + tower + R"( Tower"}})");
    }
    for (const char* ingredient : {"Fire", "Ice"}) {
        content.Write(std::string("Settings/Ingredients/") + ingredient + ".json",
                      std::string(R"({"type": "InGameIngredientLevelsSettings", "fields": {"_itemStringId": ")") +
                          ingredient + R"(", "_name": ")" + ingredient + R"( Essence"}})");
    }
    std::string worlds;
    // Builds the world list as JSON text while writing the level files. For {3, 2} the first pass
    // writes W00, W01 and W02 and the second W10 and W11, giving two "_levels" lists. An empty
    // vector gives settings without worlds.
    for (std::size_t w = 0; w < levelsPerWorld.size(); ++w) {
        std::string levels;
        for (int k = 0; k < levelsPerWorld[w]; ++k) {
            // The two indexes are joined without a separator, so keep both below ten: world 1
            // level 10 and world 11 level 0 would share the name W110.
            const std::string name = "W" + std::to_string(w) + std::to_string(k);
            content.Write("Settings/Levels/" + name + ".json",
                          R"({"type": "LevelSettings", "fields": {"_levelName": ")" + name + R"("}})");
            // The comma goes before every entry but the first, as JSON allows none at the end of a
            // list.
            levels += (k ? ", " : "") + std::string("\"Settings/Levels/") + name + ".json\"";
        }
        worlds += (w ? ", " : "") + std::string(R"({"_levels": [)") + levels + "]}";
    }
    // This file points to the towers, ingredients and levels by path, so all of them are on disk
    // before the load below follows those paths.
    content.Write("Settings/GameSettings.json",
                  std::string(R"({"type": "GameSettings", "fields": {"_enableSaveLoad": )") +
                      (enableSaveLoad ? "true" : "false") + R"(, "_worldSettings": [)" + worlds + R"(],
        "_unLockedTowersOnStart": ["Settings/Towers/Cannon.json"],
        "_unLockedIngredientsOnStart": ["Settings/Ingredients/Fire.json"],
        "_inGameTowersCollectionSettings": {"_towersSettings": ["Settings/Towers/Cannon.json", "Settings/Towers/Laser.json"]},
        "_towerIngredientCollectionSettings": {"_ingredientsSettings": ["Settings/Ingredients/Fire.json", "Settings/Ingredients/Ice.json"]}}})");
    return Engine::Ref<Features::GameLevel::Data::GameSettings>(
        Engine::AssetDatabase::Load<Features::GameLevel::Data::GameSettings>("Settings/GameSettings.json"));
}

} // namespace MetaTests
