/*
 * Checks that typed key-value settings survive saving, reloading, failed writes and damaged files.
 * The fixture points the static store at a path in a fresh temporary folder. Tests then change
 * values in memory, call Save, and use Relaunch to drop that memory so the next read has to load
 * from disk. The store and the file hook outlive a single test, so the destructor resets both. The
 * last test needs no fixture because it only turns entries into text and back.
 */
#include "engine/Storage/Preferences.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "Storage/TempFolder.h"
#include "Support/EngineTest.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/PreferencesFile.h"

using Engine::FileSystem;
using Engine::LogLevel;
using Engine::Preferences;

namespace {

class PreferencesTest : public EngineTests::EngineTest {
protected:
    PreferencesTest() { Preferences::ResetForTests(path); }
    // The body runs before the members are destroyed, so the store has left the test's path by the
    // time the folder is deleted. A throwing hook left in place would make saves in later tests
    // fail.
    ~PreferencesTest() override {
        FileSystem::SetBeforeReplaceHook({});
        Preferences::ResetForTests("");
    }
    /// Drops what is in memory, as a new run would, so the next read comes from the file.
    void Relaunch() { Preferences::ResetForTests(path); }
    bool Warned(const std::string& fragment) const { return driver.LogCapture().Contains(LogLevel::Warning, fragment); }

    // Must stay declared before path, whose initializer calls it. Both are ready before the
    // constructor body passes path to the store.
    EngineTests::TempFolder folder;
    std::string path = folder.File("preferences.json");
};

TEST_F(PreferencesTest, ReadsWithAnotherTypeThanTheStoredOneGiveTheDefault) {
    Preferences::SetInt("i", 3);
    Preferences::SetFloat("f", 0.5f);
    Preferences::SetString("s", "text");
    EXPECT_EQ(Preferences::GetInt("i", 9), 3);
    // No conversion takes place between int and float: the stored 3 would fit a float, yet the
    // default 9 comes back. The defaults differ from the stored values so that the two can be told
    // apart.
    EXPECT_EQ(Preferences::GetFloat("i", 9.0f), 9.0f);
    EXPECT_EQ(Preferences::GetString("i", "d"), "d");
    EXPECT_EQ(Preferences::GetInt("f", 9), 9);
    EXPECT_EQ(Preferences::GetFloat("f", 9.0f), 0.5f);
    EXPECT_EQ(Preferences::GetInt("s", 9), 9);
    EXPECT_EQ(Preferences::GetInt("missing", 9), 9);
    EXPECT_TRUE(Preferences::HasKey("f"));
    EXPECT_FALSE(Preferences::HasKey("missing"));

    // A key holds one typed value, so storing a float under "i" discards the int 3 instead of
    // keeping both.
    Preferences::SetFloat("i", 1.5f);
    EXPECT_EQ(Preferences::GetInt("i", 9), 9) << "setting another type replaces the value";
    EXPECT_EQ(Preferences::GetFloat("i"), 1.5f);
}

TEST_F(PreferencesTest, ValuesSurviveSaveAndRelaunchInAStableFile) {
    // The lowest int is built by subtraction because 2147483648 does not fit in an int before the
    // minus sign is applied.
    Preferences::SetInt("CurrentLevelIndex.saveversion14", -2147483647 - 1);
    Preferences::SetFloat("Currency_$.saveversion14", 0.7f);
    Preferences::SetString("name", "Ærø \"quoted\"");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    EXPECT_FALSE(FileSystem::Exists(path)) << "nothing is written before Save";
    ASSERT_TRUE(Preferences::Save());
    // Compares the exact text. Keys come out sorted, not in the order they were set: "Currency"
    // precedes "CurrentLevel" because 'c' sorts before 't'. The float is written in its short form
    // 0.7, and the type name beside each value lets a load restore the same type.
    EXPECT_EQ(FileSystem::ReadAllText(path),
              R"({"version":1,"entries":{"Currency_$.saveversion14":{"float":0.7},)"
              R"("CurrentLevelIndex.saveversion14":{"int":-2147483648},"name":{"string":"Ærø \"quoted\""}}})");

    Relaunch();
    EXPECT_EQ(Preferences::GetInt("CurrentLevelIndex.saveversion14"), -2147483647 - 1);
    EXPECT_EQ(Preferences::GetFloat("Currency_$.saveversion14"), 0.7f);
    EXPECT_EQ(Preferences::GetString("name"), "Ærø \"quoted\"");
    EXPECT_FALSE(Preferences::HasKey("gone"));

    // Clearing also goes through Save: the file is rewritten without entries, and the load after
    // it must accept that as a valid empty state.
    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Save());
    Relaunch();
    EXPECT_FALSE(Preferences::HasKey("name"));
}

TEST_F(PreferencesTest, UnsavedChangesAreLostButACrashBeforeTheRenameLosesNothingSaved) {
    Preferences::SetInt("coins", 10);
    ASSERT_TRUE(Preferences::Save());

    Preferences::SetInt("coins", 20);
    // The hook runs after the new text is in the .tmp file and before it replaces the real one.
    // Save turns the exception into a logged error and a false result.
    FileSystem::SetBeforeReplaceHook([](const std::string&) { throw std::runtime_error("power cut"); });
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(LogHasError("power cut"));
    EXPECT_NE(FileSystem::ReadAllText(path + ".tmp").find("20"), std::string::npos) << "the new text was written aside";

    // Memory still holds 20 here, so only a fresh load can show that the real file kept 10 and
    // that the leftover .tmp file is not read.
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("coins"), 10);
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheChangesForTheNextSave) {
    Preferences::SetInt("coins", 20);
    FileSystem::SetBeforeReplaceHook([](const std::string&) { throw std::runtime_error("disk full"); });
    EXPECT_FALSE(Preferences::Save());
    // With the hook gone, the second Save has to write the 20 although no setter ran in between.
    // The reload proves it reached the disk.
    FileSystem::SetBeforeReplaceHook({});
    EXPECT_TRUE(Preferences::Save());
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("coins"), 20);
}

TEST_F(PreferencesTest, DamagedFileLoadsEmptyWithAWarningAndIsKeptAside) {
    // Besides broken JSON, the list has well-formed JSON of the wrong shape: an array at the top,
    // no version, version 2, and entries that are an array. No Save has run yet, so there is no
    // backup to fall back on.
    const std::string damaged[] = {"", "{\"version\":1,\"entries\":{", "not json", "[]", R"({"entries":{}})",
                                   R"({"version":2,"entries":{"a":{"int":1}}})", R"({"version":1,"entries":[]})"};
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        SCOPED_TRACE(damaged[i]);
        FileSystem::WriteAllText(path, damaged[i]);
        Relaunch();
        // This read triggers the load, so the checks for the warning and the moved file must come
        // after it.
        EXPECT_FALSE(Preferences::HasKey("a"));
        EXPECT_TRUE(Warned("is damaged"));
        // The first damaged file gets the plain suffix and later ones a number: i = 0 gives
        // ".broken", i = 1 gives ".broken.1", i = 6 gives ".broken.6".
        const std::string aside = i == 0 ? path + ".broken" : path + ".broken." + std::to_string(i);
        ASSERT_TRUE(FileSystem::Exists(aside)) << "an earlier broken copy is never overwritten";
        EXPECT_EQ(FileSystem::ReadAllText(aside), damaged[i]);
        EXPECT_FALSE(FileSystem::Exists(path));
    }
    Preferences::SetInt("a", 1);
    EXPECT_TRUE(Preferences::Save());
}

// One damaged byte must not send the player back to the start: the backup beside the file
// holds the last good save, and the first save leaves one.
TEST_F(PreferencesTest, ADamagedFileFallsBackToItsBackup) {
    Preferences::SetInt("CurrentWorldIndex", 1);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_TRUE(FileSystem::Exists(path + ".back")) << "the first save leaves its backup";
    // The second save leaves the backup one step behind: the file holds 2 and the backup 1, which
    // is why the loop expects 1. Falling back must also leave the backup usable, since each round
    // reads it again.
    Preferences::SetInt("CurrentWorldIndex", 2);
    ASSERT_TRUE(Preferences::Save());
    for (const char* damage : {"{\"version\":1,\"entr", "", R"({"version":1,"entries":7})"}) {
        SCOPED_TRACE(damage);
        FileSystem::WriteAllText(path, damage);
        Relaunch();
        EXPECT_EQ(Preferences::GetInt("CurrentWorldIndex"), 1);
        EXPECT_TRUE(Warned("loaded its backup"));
    }
    Preferences::SetInt("CurrentWorldIndex", 3);
    ASSERT_TRUE(Preferences::Save());
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("CurrentWorldIndex"), 3);
}

TEST_F(PreferencesTest, DeleteAllSavedLeavesNothingToLoadBackupIncluded) {
    // Two saves make sure that both the file and its backup exist before they are deleted. No Save
    // follows DeleteAllSaved, as it acts on the disk itself.
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("a", 2);
    ASSERT_TRUE(Preferences::Save());
    Preferences::DeleteAllSaved();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_FALSE(FileSystem::AnythingAt(path));
    EXPECT_FALSE(FileSystem::AnythingAt(path + ".back"));
    Relaunch();
    EXPECT_FALSE(Preferences::HasKey("a"));
}

TEST_F(PreferencesTest, AnEntryThatIsNotATypedValueIsLeftOutAndTheRestLoads) {
    // Each bad entry fails for its own reason: 3000000000 exceeds the int maximum of 2147483647,
    // "two" carries two types, and "odd" has a type other than int, float or string. NaN is
    // written as a string because JSON has no number for it.
    FileSystem::WriteAllText(path, R"({"version":1,"entries":{"good":{"int":4},"huge":{"int":3000000000},)"
                                   R"("two":{"int":1,"float":2},"odd":{"bool":true},"nan":{"float":"NaN"}}})");
    // No Relaunch is needed: the fixture reset the store and nothing has read it since, so this
    // first read loads the file just written.
    EXPECT_EQ(Preferences::GetInt("good"), 4);
    EXPECT_FALSE(Preferences::HasKey("huge"));
    EXPECT_FALSE(Preferences::HasKey("two"));
    EXPECT_FALSE(Preferences::HasKey("odd"));
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
    EXPECT_TRUE(Warned("'huge'"));
    // Skipping single entries does not make the file count as damaged, so it is not moved aside.
    EXPECT_FALSE(FileSystem::Exists(path + ".broken"));
}

TEST(PreferencesFileText, FormatThenParseGivesTheSameEntries) {
    // Picks values that are easily lost in text: the smallest positive float, control characters
    // that JSON must escape, and negative zero.
    const Engine::PreferencesFile::Entries entries{
        {"f", std::numeric_limits<float>::denorm_min()}, {"i", 5}, {"s", std::string("\x01\t")}, {"neg", -0.0f}};
    const std::string text = Engine::PreferencesFile::Format(entries);
    const auto parsed = Engine::PreferencesFile::Parse(text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(Engine::PreferencesFile::Format(*parsed), text);
    // The sign bit is tested because -0.0f == 0.0f is true, so an ordinary comparison would miss a
    // lost sign.
    EXPECT_TRUE(std::signbit(std::get<float>(parsed->at("neg"))));
}

} // namespace
