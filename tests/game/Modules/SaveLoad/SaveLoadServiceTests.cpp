/*
 * Runs the real save service in a temporary data folder and compares exact names, exact JSON text
 * and loaded values, so a change to the stored format shows up as a failure. Tests that must prove
 * a preference reached the disk call Preferences::ResetForTests between the save and the load,
 * which drops the copy in memory. The later tests cover what is left after a reset, how often the
 * file is replaced, and when a missing launch record counts as a first launch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "Modules/SaveLoad/Impl/SaveLoadService.h"
#include "Modules/SaveLoad/SaveLoadConstants.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Preferences.h"

using namespace Modules::SaveLoad;
using Engine::FileSystem;

namespace {

class SaveLoadServiceTest : public GameTests::GameTest {
protected:
    // Must stay above the service: members are built in this order, so the data path is already
    // set when the service is constructed, and it outlives the service.
    GameTests::TempDataFolder folder;
    Impl::SaveLoadService service;
};

TEST_F(SaveLoadServiceTest, NamesCarryTheSaveVersion) {
    // Preference keys put a dot before the version suffix, while file names run it straight on:
    // "unlocked_items" + "saveversion14" + ".json".
    EXPECT_EQ(SaveLoadConstants::BuildPrefsKey("CurrentLevelIndex"), "CurrentLevelIndex.saveversion14");
    EXPECT_EQ(SaveLoadConstants::UnlockedItemsFilePath(), folder.File("unlocked_itemssaveversion14.json"));
    EXPECT_EQ(SaveLoadConstants::SingleProgressionsFilePath(), folder.File("single_progressionssaveversion14.json"));
    EXPECT_EQ(SaveLoadConstants::AnalyticDataFilePath(), folder.File("analytic_datasaveversion14.json"));
    EXPECT_EQ(SaveLoadConstants::MetaCardsLevelFilePath(), folder.File("meta_cards_levelssaveversion14.json"));
}

TEST_F(SaveLoadServiceTest, PreferenceValuesAreStoredUnderVersionedKeysAndFlushed) {
    service.SaveInt("CurrentWorldIndex", 2);
    service.SaveFloat("Currency_Gold", 12.5f);
    service.SaveBool("flag", true);
    Engine::Preferences::ResetForTests(""); // forget memory: read back from disk
    EXPECT_EQ(Engine::Preferences::GetInt("CurrentWorldIndex.saveversion14"), 2);
    // 12.5 has an exact binary form, so plain equality holds after the trip through the file.
    EXPECT_EQ(service.LoadFloat("Currency_Gold", 0.0f), 12.5f);
    EXPECT_TRUE(service.LoadBool("flag"));
    // A flag is stored as an int, and a stored 2 reads as false: LoadBool does not take every
    // nonzero value for true.
    Engine::Preferences::SetInt(SaveLoadConstants::BuildPrefsKey("flag"), 2);
    EXPECT_FALSE(service.LoadBool("flag"));
    EXPECT_EQ(service.LoadInt("missing", 7), 7);
}

TEST_F(SaveLoadServiceTest, RecordsAreWrittenAsCompactJsonInDeclaredOrder) {
    auto item = std::make_shared<Impl::UnlockedItem>("Tower_Cannon", true, false);
    std::vector<std::shared_ptr<Impl::UnlockedItem>> items{item};
    service.SaveUnlockedItemsData(&items);
    EXPECT_EQ(FileSystem::ReadAllText(SaveLoadConstants::UnlockedItemsFilePath()),
              R"({"_items":[{"_itemStringId":"Tower_Cannon","_needToShowInCardsAsNew":true,"_needToShowPopup":false}]})");

    service.SaveSingleProgressions({"tutorial_1", "tutorial_2"});
    EXPECT_EQ(FileSystem::ReadAllText(SaveLoadConstants::SingleProgressionsFilePath()), R"({"_items":["tutorial_1","tutorial_2"]})");

    // The record takes its first-launch time while it is constructed, so the clock is fixed just
    // around that line and released at once. The odd value is far above 2^53, so no double can
    // hold it, and reading it back through one would change the last digits.
    Engine::Clock::Fix(638400000000000123);
    auto analytics = std::make_shared<Modules::Analytic::Data::AnalyticData>();
    Engine::Clock::Fix(std::nullopt);
    analytics->SetLaunchNumber(3);
    service.SaveAnalyticData(analytics);
    EXPECT_EQ(FileSystem::ReadAllText(SaveLoadConstants::AnalyticDataFilePath()),
              R"({"_firstLaunchTicks":638400000000000123,"_launchNumber":3})");
    EXPECT_EQ(service.LoadAnalyticData()->FirstLaunchTicks(), 638400000000000123);
}

TEST_F(SaveLoadServiceTest, MissingOrEmptyFilesGiveDefaults) {
    EXPECT_EQ(service.LoadAnalyticData()->LaunchNumber(), 0);
    EXPECT_TRUE(service.LoadSavedSingleProgressions().empty());
    // An object without "_items" is a valid, empty record. A null list is likewise accepted by the
    // save below, which reports success.
    FileSystem::WriteAllText(SaveLoadConstants::UnlockedItemsFilePath(), "{}");
    EXPECT_TRUE(service.LoadUnlockedItemsData().empty());
    EXPECT_TRUE(service.SaveUnlockedItemsData(nullptr));
}

// Loading falls back to the backups, so a reset that left them would reset nothing.
TEST_F(SaveLoadServiceTest, AfterDeleteAllSavesNothingLoadsBackupsIncluded) {
    // Ints and progressions are saved twice, so that an older version sits in a backup when
    // everything is deleted.
    service.SaveInt("CurrentLevelIndex", 1);
    service.SaveInt("CurrentLevelIndex", 2);
    ASSERT_TRUE(service.SaveSingleProgressions({"a"}));
    ASSERT_TRUE(service.SaveSingleProgressions({"b"}));
    std::vector<std::shared_ptr<Impl::UnlockedItem>> items{std::make_shared<Impl::UnlockedItem>("Tower", true, false)};
    ASSERT_TRUE(service.SaveUnlockedItemsData(&items));
    auto analytics = std::make_shared<Modules::Analytic::Data::AnalyticData>();
    analytics->SetLaunchNumber(5);
    ASSERT_TRUE(service.SaveAnalyticData(analytics));
    service.DeleteAllSaves();
    Engine::Preferences::ResetForTests(""); // a new run reads from disk

    // The default of -1 differs from both saved values, so neither the file nor the backup can
    // pass for it.
    EXPECT_EQ(service.LoadInt("CurrentLevelIndex", -1), -1);
    EXPECT_TRUE(service.LoadSavedSingleProgressions().empty());
    EXPECT_TRUE(service.LoadUnlockedItemsData().empty());
    EXPECT_EQ(service.LoadAnalyticData()->LaunchNumber(), 0) << "a reset is a first launch again";
    // Loads that come back empty would not show a leftover file, so the folder is searched by name
    // too. Backups keep the full file name in front of ".back" and match as well.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.find("saveversion") == std::string::npos && name.find("preferences") == std::string::npos) << name;
    }
}

// A crash between two writes would pair a world from one save with a level from another.
TEST_F(SaveLoadServiceTest, SeveralIntsGoToTheDiskInOneWrite) {
    int writes = 0;
    // Backup writes go through the same hook, so names with ".back" are not counted. One write per
    // key would give 2. The hook refers to a local counter and must be cleared before the test
    // ends.
    FileSystem::SetBeforeReplaceHook([&writes](const std::string& temporary) {
        writes += temporary.find(".back") == std::string::npos ? 1 : 0;
    });
    service.SaveInts({{"CurrentWorldIndex", 1}, {"CurrentLevelIndex", 2}});
    FileSystem::SetBeforeReplaceHook(nullptr);
    EXPECT_EQ(writes, 1);
    Engine::Preferences::ResetForTests("");
    EXPECT_EQ(service.LoadInt("CurrentWorldIndex", 0), 1);
    EXPECT_EQ(service.LoadInt("CurrentLevelIndex", 0), 2);
}

// A first launch rewrites the unlocked items from the start lists; a lost launch record beside
// the player's other records must not count as one.
TEST_F(SaveLoadServiceTest, ALostLaunchRecordBesideOtherRecordsIsNotAFirstLaunch) {
    const std::string analyticsFile = SaveLoadConstants::AnalyticDataFilePath();
    const struct {
        const char* name;
        std::function<void()> setUp;
        int launchNumber;
    } cases[] = {
        {"nothing saved", [] {}, 0},
        {"unlocked items saved",
         [&] {
             std::vector<std::shared_ptr<Impl::UnlockedItem>> items{std::make_shared<Impl::UnlockedItem>("Tower", true, false)};
             ASSERT_TRUE(service.SaveUnlockedItemsData(&items));
         },
         1},
        {"only a progression backup left", [&] { FileSystem::WriteAllText(SaveLoadConstants::SingleProgressionsFilePath() + ".back", "{}"); }, 1},
        {"launch record and its backup damaged",
         [&] {
             // Neither copy can be loaded, one for a string in place of a number and one for
             // cut-off JSON. The progressions saved next are what turns the answer from 0 into 1.
             FileSystem::WriteAllText(analyticsFile, R"({"_launchNumber":"many"})");
             FileSystem::WriteAllText(analyticsFile + ".back", "{");
             ASSERT_TRUE(service.SaveSingleProgressions({"a"}));
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so each has to start without the records of the one before.
        service.DeleteAllSaves();
        c.setUp();
        EXPECT_EQ(service.LoadAnalyticData()->LaunchNumber(), c.launchNumber);
    }
}

TEST(SaveLoadFacade, RejectsAMissingServiceByName) {
    try {
        Impl::SaveLoadFacade facade(nullptr);
        FAIL();
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "saveLoadService");
    }
}

} // namespace
