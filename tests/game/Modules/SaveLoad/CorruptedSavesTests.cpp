// Every saved record, and the preferences, against damage a disk, a crash or a hostile user can
// leave: truncations, bytes no JSON has, values of the wrong kind, huge files, special files,
// links and backups that can't be written, on the file, on its backup or on both. Whatever the
// damage: loading never crashes or hangs, gives the newest good version there is (else the
// defaults) with a warning when the file was damaged, the next save works and leaves a good
// backup, and nothing outside the data folder is touched.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Modules/SaveLoad/Impl/SaveLoadService.h"
#include "Modules/SaveLoad/SaveLoadConstants.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Preferences.h"

namespace {

namespace fs = std::filesystem;
using Modules::SaveLoad::SaveLoadConstants;
using Modules::SaveLoad::Impl::SaveLoadService;
using Modules::SaveLoad::Impl::UnlockedItem;

/// One kind of saved record: where it lives, and a save and a load of a numbered version
/// through the game's real save/load service (version 0 = nothing loaded, the defaults).
struct RecordKind {
    // Ends up in the test's name through the generator at the bottom, so it must be unique and
    // hold only letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // A function and not a string, because kRecords is built before a test has set the data
    // folder, and each case then uses a new one.
    std::function<std::string()> path;
    std::function<bool(SaveLoadService&, int)> save;
    std::function<int(SaveLoadService&)> load;
    // Whole-file texts that are well-formed JSON but have the wrong shape or types for this
    // record, so a parser that checks only the syntax would accept them.
    std::vector<std::string> wrongKinds;
};

// "v2" with the prefix "v" gives 2. Text without the prefix gives -1, which equals no expected
// version, so a mangled value fails the check instead of passing for the defaults.
int NumberAfter(const std::string& text, const std::string& prefix) {
    return text.starts_with(prefix) ? std::stoi(text.substr(prefix.size())) : -1;
}

const RecordKind kRecords[] = {
    {"SingleProgressions", [] { return SaveLoadConstants::SingleProgressionsFilePath(); },
     [](SaveLoadService& s, int v) { return s.SaveSingleProgressions({"step", "v" + std::to_string(v)}); },
     [](SaveLoadService& s) {
         const auto items = s.LoadSavedSingleProgressions();
         return items.size() == 2 ? NumberAfter(items[1], "v") : (items.empty() ? 0 : -1);
     },
     {R"({"_items":5})", R"({"_items":["a",7]})", R"({"_items":null})", R"({"_items":{"a":"b"}})", R"([["v1"]])"}},
    {"AnalyticData", [] { return SaveLoadConstants::AnalyticDataFilePath(); },
     [](SaveLoadService& s, int v) {
         auto record = std::make_shared<Modules::Analytic::Data::AnalyticData>();
         // The version is kept as the launch number, and 0 is also what a lost record loads as.
         // Check saves one kind of record per folder, so no other record is there to turn that 0
         // into a 1.
         record->SetLaunchNumber(v);
         return s.SaveAnalyticData(record);
     },
     [](SaveLoadService& s) { return s.LoadAnalyticData()->LaunchNumber(); },
     {R"({"_launchNumber":"2"})", R"({"_launchNumber":2.5})", R"({"_launchNumber":99999999999})",
      R"({"_firstLaunchTicks":"now","_launchNumber":2})", R"({"_firstLaunchTicks":1e400})", "7"}},
    {"UnlockedItems", [] { return SaveLoadConstants::UnlockedItemsFilePath(); },
     [](SaveLoadService& s, int v) {
         std::vector<std::shared_ptr<UnlockedItem>> items{std::make_shared<UnlockedItem>("item_" + std::to_string(v), true, false)};
         return s.SaveUnlockedItemsData(&items);
     },
     [](SaveLoadService& s) {
         const auto items = s.LoadUnlockedItemsData();
         return items.size() == 1 ? NumberAfter(items[0]->ItemStringId(), "item_") : (items.empty() ? 0 : -1);
     },
     {R"({"_items":5})", R"({"_items":[5]})", R"({"_items":[null]})", R"({"_items":[{"_itemStringId":3}]})",
      R"({"_items":[{"_itemStringId":"item_2","_needToShowPopup":"yes"}]})", R"({"_items":[[]]})"}},
    {"Preferences", [] { return Engine::Preferences::FilePath(); },
     [](SaveLoadService& s, int v) {
         // Both keys get the same version, so a load that finds them unequal has mixed two saves
         // and answers -1. The lambda itself returns true in every case; whether the write reached
         // the disk shows in the load, which forgets the memory first.
         s.SaveInts({{"CurrentWorldIndex", v}, {"CurrentLevelIndex", v}});
         return true;
     },
     [](SaveLoadService& s) {
         Engine::Preferences::ResetForTests(""); // a new run: read from disk
         const int world = s.LoadInt("CurrentWorldIndex", 0);
         return world == s.LoadInt("CurrentLevelIndex", 0) ? world : -1;
     },
     {R"({"version":1,"entries":[]})", R"({"version":"1","entries":{}})", R"({"entries":{}})", R"({"version":2,"entries":{}})",
      "[]"}},
};

enum class Target { File, Backup, Both };

/// One way to damage a file in place.
struct Damage {
    std::string name;
    std::function<void(const std::string& path, const std::string& goodText)> apply;
    bool blocksTheFileItself = false; ///< nothing can replace it (a folder with content)
};

void Write(const std::string& path, const std::string& text) {
    // Whatever stands at the path goes first, so the stream creates a new regular file. Opening a
    // link would write to its target, and opening a FIFO would wait for a reader.
    fs::remove_all(path);
    std::ofstream(path, std::ios::binary) << text;
}

// The damages run after this function has returned, so each lambda captures what it needs by
// value. goodText must not be empty, or size() - 1 would wrap round.
std::vector<Damage> DamagesOf(const RecordKind& kind, const std::string& goodText, const std::string& outside) {
    std::vector<Damage> damages;
    // A 24-byte record is cut to 0, 1, 5, 12 and 23 bytes; the last cut loses just the closing
    // brace.
    for (const std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{5}, goodText.size() / 2, goodText.size() - 1}) {
        damages.push_back({"truncated to " + std::to_string(length),
                           [length](const std::string& path, const std::string& text) { Write(path, text.substr(0, length)); }});
    }
    // The positions come from goodText but are applied to the text at hand, so that must be no
    // shorter. Check saves one-digit versions, which keeps the backup's "v1" as long as the file's
    // "v2".
    for (std::size_t at = 0; at < goodText.size(); ++at) {
        damages.push_back({"byte " + std::to_string(at) + " flipped", [at](const std::string& path, const std::string& text) {
                               std::string flipped = text;
                               // The byte 0xFF occurs nowhere in valid UTF-8, so the text is
                               // broken at each position, even in the middle of a string value.
                               flipped[at] = '\xFF';
                               Write(path, flipped);
                           }});
    }
    for (const std::string& wrong : kind.wrongKinds) {
        damages.push_back({"wrong kind " + wrong, [wrong](const std::string& path, const std::string&) { Write(path, wrong); }});
    }
    // The closing brace moves behind 5 MiB of spaces, so the text is still valid JSON with a good
    // version. Check expects the fallback all the same, so size alone has to count as damage.
    damages.push_back({"huge", [](const std::string& path, const std::string& text) {
                           Write(path, text.substr(0, text.size() - 1) + std::string(5 * 1024 * 1024, ' ') + "}");
                       }});
    // Opening a FIFO to read blocks until a writer appears, so a load that does not look at the
    // file type first would hang here.
    damages.push_back({"FIFO", [](const std::string& path, const std::string&) {
                           fs::remove_all(path);
                           ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                       }});
    damages.push_back({"empty folder", [](const std::string& path, const std::string&) {
                           fs::remove_all(path);
                           fs::create_directory(path);
                       }});
    // A rename can't replace a folder that has content, hence the flag that relaxes the checks
    // after the save.
    damages.push_back({"folder with content",
                       [](const std::string& path, const std::string&) {
                           fs::remove_all(path);
                           fs::create_directories(path + "/inside");
                       },
                       true});
    // The target holds a perfectly good record, yet a load from the damaged file must give the
    // backup's version 1 and not the linked version 2: the link itself is the damage.
    damages.push_back({"link to a good record outside", [outside](const std::string& path, const std::string& text) {
                           Write(outside, text);
                           fs::remove_all(path);
                           fs::create_symlink(outside, path);
                       }});
    damages.push_back({"dangling link", [outside](const std::string& path, const std::string&) {
                           fs::remove_all(path);
                           fs::create_symlink(outside + ".nowhere", path);
                       }});
    // This device never reports an end of file, so reading it to the end would not finish.
    damages.push_back({"link to a device", [](const std::string& path, const std::string&) {
                           fs::remove_all(path);
                           fs::create_symlink("/dev/zero", path);
                       }});
    // Losing the opening brace damages the text, while the mode leaves it readable. Replacing a
    // file by rename needs write permission on its folder, not on the file.
    damages.push_back({"read-only", [](const std::string& path, const std::string& text) {
                           Write(path, text.substr(1));
                           fs::permissions(path, fs::perms::owner_read);
                       }});
    return damages;
}

class CorruptedSaves : public GameTests::GameTest, public ::testing::WithParamInterface<RecordKind> {
protected:
    /// Saves versions 1 and 2 (file: 2, backup: 1), damages the target, then loads, saves
    /// version 3 and checks every promise of the file comment.
    void Check(const RecordKind& kind, const Damage& damage, Target target, const std::string& outside) {
        GameTests::TempDataFolder folder;
        SaveLoadService service;
        ASSERT_TRUE(kind.save(service, 1));
        ASSERT_TRUE(kind.save(service, 2));
        const std::string path = kind.path();
        const std::string backup = path + ".back";
        const std::string goodText = Engine::FileSystem::ReadAllText(path);
        if (target != Target::Backup) {
            damage.apply(path, goodText);
        }
        if (target != Target::File) {
            // The backup is damaged from its own text, version 1. The argument is read before
            // apply starts, so the text is still whole.
            damage.apply(backup, Engine::FileSystem::ReadAllText(backup));
        }
        // Read after the damage, because the case with the good link writes this file itself.
        const std::string outsideBefore = fs::exists(outside) ? Engine::FileSystem::ReadAllText(outside) : "";
        // The driver lives through all the cases of a test, so a warning from an earlier one would
        // otherwise satisfy the check below.
        driver.LogCapture().Clear();

        const int loaded = kind.load(service);
        const int expected = target == Target::File ? 1 : target == Target::Backup ? 2 : 0;
        EXPECT_EQ(loaded, expected);
        // With only the backup damaged the file loads as it is, so no warning is asked for.
        if (target != Target::Backup) {
            EXPECT_TRUE(driver.LogCapture().Contains(Engine::LogLevel::Warning, "is damaged")) << "no warning";
        }

        const bool saved = kind.save(service, 3);
        // When nothing can replace the file, neither the result of the save nor a load of version
        // 3 is checked; the backup still is.
        const bool fileBlocked = damage.blocksTheFileItself && target != Target::Backup;
        if (!fileBlocked) {
            EXPECT_TRUE(saved);
            EXPECT_EQ(kind.load(service), 3);
        }
        if (fs::exists(outside)) {
            EXPECT_EQ(Engine::FileSystem::ReadAllText(outside), outsideBefore) << "a save wrote through a link";
        }

        // The backup still holds a good version: the one loaded before, or a newer one.
        fs::remove_all(path);
        const int fromBackup = kind.load(service);
        const bool backupBlocked = damage.blocksTheFileItself && target != Target::File;
        if (!backupBlocked) {
            // With the file gone, only the backup can answer. Damage to the file alone asks for at
            // least 1, so the save must not have copied the damaged file over it. Damage to both
            // also asks for 1, which only a backup written by the save of version 3 can give.
            EXPECT_GE(fromBackup, std::max(expected, 1)) << "the good backup was lost";
        }
    }
};

TEST_P(CorruptedSaves, NoDamageCrashesHangsOrLosesTheGoodBackup) {
    const RecordKind& kind = GetParam();
    // Built before the other folders, because each new one takes over as the data folder; this one
    // then lies outside it.
    GameTests::TempDataFolder outsideFolder;
    const std::string outside = outsideFolder.File("outside.json");
    std::string goodText;
    {
        GameTests::TempDataFolder folder;
        SaveLoadService service;
        ASSERT_TRUE(kind.save(service, 2));
        goodText = Engine::FileSystem::ReadAllText(kind.path());
    }
    int cases = 0;
    for (const Damage& damage : DamagesOf(kind, goodText, outside)) {
        for (const Target target : {Target::File, Target::Backup, Target::Both}) {
            SCOPED_TRACE(damage.name + (target == Target::File ? " on the file" : target == Target::Backup ? " on the backup" : " on both"));
            Check(kind, damage, target, outside);
            ++cases;
        }
    }
    RecordProperty("cases", cases);
    // Guards against a list that shrinks unnoticed. {"_items":["step","v2"]} has 24 bytes: 5 cuts,
    // 24 flips, 5 wrong kinds and 8 special damages make 42, and three targets make 126 cases.
    EXPECT_GT(cases, 100);
}

INSTANTIATE_TEST_SUITE_P(Records, CorruptedSaves, ::testing::ValuesIn(kRecords),
                         [](const ::testing::TestParamInfo<RecordKind>& info) { return std::string(info.param.name); });

} // namespace
