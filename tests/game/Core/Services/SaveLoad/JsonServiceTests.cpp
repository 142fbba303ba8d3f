/*
 * Checks that a saved record survives damage, loss and failed writes by way of a backup file kept
 * beside it. Save refreshes the backup from the existing record before replacing it, but only if
 * that record still reads correctly. Load tries the record first and then the backup, logging a
 * warning when it falls back. The tests plant broken files directly through FileSystem and then
 * inspect both files, the returned values and the log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Core/Services/SaveLoad/JsonService.h"
#include "Modules/SaveLoad/Impl/StringListData.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"
#include "engine/Storage/FileSystem.h"

using Core::Services::SaveLoad::JsonService;
using Engine::FileSystem;
using Modules::SaveLoad::Impl::StringListData;

namespace {

// The folder is declared first because both paths are derived from it while the fixture is being
// constructed. The backup path is the record's path with ".back" added.
class JsonServiceTest : public GameTests::GameTest {
protected:
    GameTests::TempDataFolder folder;
    std::string path = folder.File("records.json");
    std::string backup = folder.File("records.json.back");

    static StringListData List(std::vector<std::string> items) { return StringListData(std::move(items)); }
};

// The first save leaves a backup too, so a record damaged after one launch still has one.
TEST_F(JsonServiceTest, FirstSaveLeavesItsBackupAndTheSecondKeepsTheFirstText) {
    ASSERT_TRUE(JsonService::Save(List({"a"}), path));
    EXPECT_EQ(FileSystem::ReadAllText(backup), R"({"_items":["a"]})");
    ASSERT_TRUE(JsonService::Save(List({"a", "b"}), path));
    // The backup lags one save behind: after saving "a" and then "a","b", it holds the text that
    // the second save replaced.
    EXPECT_EQ(FileSystem::ReadAllText(backup), R"({"_items":["a"]})");
    EXPECT_EQ(FileSystem::ReadAllText(path), R"({"_items":["a","b"]})");
    EXPECT_EQ(JsonService::BackupPath("plain.json"), "plain.json.back");
}

TEST_F(JsonServiceTest, DamagedOrMissingFileFallsBackToItsBackupWithAWarning) {
    ASSERT_TRUE(JsonService::Save(List({"first"}), path));
    ASSERT_TRUE(JsonService::Save(List({"second"}), path));
    FileSystem::WriteAllText(path, R"({"_items":["sec)"); // truncated mid-write
    auto loaded = JsonService::Load<StringListData>(path);
    ASSERT_TRUE(loaded);
    // The backup holds the record from before the last successful save, so the fallback returns
    // "first" and the "second" state is lost.
    EXPECT_EQ(loaded->Items(), (std::vector<std::string>{"first"}));
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "is damaged ("));
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "loaded its backup"));

    // A missing record takes the same fallback as a damaged one, but the warning gives a different
    // reason.
    FileSystem::Delete(path);
    loaded = JsonService::Load<StringListData>(path);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "is missing; loaded its backup"));
}

TEST_F(JsonServiceTest, SavingOverADamagedFileKeepsTheGoodBackup) {
    ASSERT_TRUE(JsonService::Save(List({"good"}), path));
    ASSERT_TRUE(JsonService::Save(List({"newer"}), path)); // backup: good
    // The three texts fail at different depths: not JSON at all, a list field holding a number,
    // and a list with one element of the wrong type. The record must therefore be read as its real
    // type before it may replace the backup; valid JSON syntax is not enough.
    for (const char* damage : {"garbage", R"({"_items":5})", R"({"_items":["a",7]})"}) {
        SCOPED_TRACE(damage);
        FileSystem::WriteAllText(path, damage);
        ASSERT_TRUE(JsonService::Save(List({"newest"}), path));
        // Each pass damages the "newest" record just written, so the next save again finds nothing
        // worth backing up and "good" stays in place throughout.
        EXPECT_EQ(FileSystem::ReadAllText(backup), R"({"_items":["good"]})");
    }
}

TEST_F(JsonServiceTest, FailedWriteIsReportedAndLeavesThePreviousFile) {
    ASSERT_TRUE(JsonService::Save(List({"kept"}), path));
    // The hook runs just before the new file takes the old one's place. Its exception stands in
    // for a failing disk, which Save turns into a false result and a logged error.
    FileSystem::SetBeforeReplaceHook([](const std::string&) { throw std::runtime_error("disk full"); });
    const bool saved = JsonService::Save(List({"lost"}), path);
    // The hook is set through a static call and is not tied to this fixture, so it has to be
    // removed or later saves would fail as well.
    FileSystem::SetBeforeReplaceHook(nullptr);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Error, "could not save"));
    EXPECT_EQ(JsonService::Load<StringListData>(path)->Items(), (std::vector<std::string>{"kept"}));
}

// A backup that can't be written never blocks the save: the record is saved, with a warning.
TEST_F(JsonServiceTest, AnUnwritableBackupOnlyWarns) {
    // A folder with content now occupies the backup's path, so no file can be written there.
    std::filesystem::create_directories(backup + "/inside");
    ASSERT_TRUE(JsonService::Save(List({"a"}), path));
    ASSERT_TRUE(JsonService::Save(List({"b"}), path));
    EXPECT_EQ(JsonService::Load<StringListData>(path)->Items(), (std::vector<std::string>{"b"}));
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "its backup could not be refreshed"));
}

// Loading falls back to the backup, so a reset must take the backup too.
TEST_F(JsonServiceTest, NothingReadableGivesNoRecordAndDeleteTakesTheBackupToo) {
    // With neither a record nor a backup, Load returns an empty optional and TryLoad returns
    // false; neither throws.
    EXPECT_FALSE(JsonService::Load<StringListData>(path));
    std::optional<StringListData> result;
    EXPECT_FALSE(JsonService::TryLoad(path, result));
    ASSERT_TRUE(JsonService::Save(List({"a"}), path));
    ASSERT_TRUE(JsonService::Save(List({"b"}), path));
    JsonService::Delete(path);
    JsonService::Delete(path); // a second delete of a missing file is silent
    EXPECT_FALSE(FileSystem::Exists(path));
    EXPECT_FALSE(FileSystem::Exists(backup));
    EXPECT_FALSE(JsonService::Load<StringListData>(path));
}

} // namespace
