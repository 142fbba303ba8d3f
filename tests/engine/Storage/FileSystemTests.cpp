/*
 * Exercises FileSystem on a real temporary folder: how paths are joined, which bytes reach the
 * disk, which failures are thrown as IOError and what permissions new files and folders get. Files
 * are often prepared or inspected with the standard library, so the engine's own reader and writer
 * don't vouch for each other. An atomic write fills a file named with an added .tmp and then
 * renames it over the target; a static hook between those two steps lets a test stop there. The
 * special files need a POSIX system.
 */
#include "engine/Storage/FileSystem.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Storage/TempFolder.h"
#include "engine/Platform/Errors.h"
#include "engine/Storage/IOError.h"

using Engine::FileSystem;
using Engine::IOError;
using EngineTests::TempFolder;

namespace {

// Reads past the engine, whose own reader drops a byte order mark and so could not show that one
// had been written.
std::string RawBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Not an IOError, so the test can tell that an exception from the hook reaches the caller
// unchanged.
struct SimulatedCrash : std::runtime_error {
    SimulatedCrash() : std::runtime_error("simulated crash") {}
};

class FileSystemTest : public ::testing::Test {
protected:
    // The hook is static; a throwing one left behind would break atomic writes in later tests.
    void TearDown() override { FileSystem::SetBeforeReplaceHook({}); }
    TempFolder folder;
};

TEST(FileSystemPaths, SafeJoinAcceptsPlainNamesAndRefusesEveryEscape) {
    EXPECT_EQ(FileSystem::SafeJoin("/data", "unlocked_itemssaveversion14.json"), "/data/unlocked_itemssaveversion14.json");
    // A trailing slash is not doubled, and leading dots are fine as part of a longer name; only
    // the exact names . and .. are refused.
    EXPECT_EQ(FileSystem::SafeJoin("/data/", "..hidden"), "/data/..hidden");
    // Backslashes and drive prefixes are refused even where the platform treats them as ordinary
    // characters. The last entry needs its explicit length, since a plain literal would end at the
    // NUL and become the acceptable name a.
    const std::string refused[] = {"", ".", "..", "../x.json", "a/b.json", "/etc/passwd", "a\\b", "..\\x", "C:x.json",
                                   std::string("a\0b", 3)};
    for (const auto& name : refused) {
        SCOPED_TRACE(name);
        EXPECT_THROW(FileSystem::SafeJoin("/data", name), Engine::ArgumentError);
    }
}

TEST(FileSystemPaths, JoinAndSplitFollowThePathRules) {
    struct Case {
        const char* folder;
        const char* name;
        const char* joined;
    };
    // An empty folder adds no slash, and an absolute name replaces the folder altogether.
    for (const Case& c : {Case{"a", "b", "a/b"}, Case{"a/", "b", "a/b"}, Case{"", "b", "b"}, Case{"a", "/b", "/b"}}) {
        EXPECT_EQ(FileSystem::Join(c.folder, c.name), c.joined);
    }
    EXPECT_EQ(FileSystem::DirectoryName("a/b/c.json"), "a/b");
    EXPECT_EQ(FileSystem::DirectoryName("c.json"), "");
    // A file directly under the root yields a slash, which keeps it apart from a bare name with no
    // folder.
    EXPECT_EQ(FileSystem::DirectoryName("/c.json"), "/");
    EXPECT_EQ(FileSystem::FileName("a/b/c.json"), "c.json");
    EXPECT_EQ(FileSystem::FileName("c.json"), "c.json");
}

TEST_F(FileSystemTest, TextIsWrittenWithoutByteOrderMarkAndReadWithoutOne) {
    const std::string path = folder.File("t.json");
    FileSystem::WriteAllText(path, "{\"name\":\"Ærø\"}");
    EXPECT_EQ(RawBytes(path), "{\"name\":\"Ærø\"}");
    // The temporary stream closes at the end of this statement, so its bytes are on file before
    // the read below.
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF{}";
    EXPECT_EQ(FileSystem::ReadAllText(path), "{}");
}

TEST_F(FileSystemTest, FailuresReachTheCallerNamingThePath) {
    const std::string missing = folder.File("missing.json");
    const std::string inMissingFolder = folder.File("no/such/folder.json");
    // A try block is used because the message has to be inspected as well as the type.
    try {
        FileSystem::ReadAllText(missing);
        FAIL() << "reading a missing file must throw";
    } catch (const IOError& error) {
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos);
    }
    EXPECT_THROW(FileSystem::WriteAllText(inMissingFolder, "x"), IOError);
    EXPECT_THROW(FileSystem::WriteAllTextAtomic(inMissingFolder, "x"), IOError);
    EXPECT_THROW(FileSystem::Copy(missing, folder.File("copy.json")), IOError);
    EXPECT_FALSE(FileSystem::Delete(missing)) << "deleting nothing is not a failure";
}

TEST_F(FileSystemTest, CopyOverwritesOnlyWhenAsked) {
    const std::string from = folder.File("a.json");
    const std::string to = folder.File("a.json.back");
    FileSystem::WriteAllText(from, "new");
    FileSystem::WriteAllText(to, "old");
    // With overwriting off, an existing target is an error and keeps its old text; the default for
    // the third argument is to overwrite.
    EXPECT_THROW(FileSystem::Copy(from, to, false), IOError);
    EXPECT_EQ(FileSystem::ReadAllText(to), "old");
    FileSystem::Copy(from, to);
    EXPECT_EQ(FileSystem::ReadAllText(to), "new");
    EXPECT_TRUE(FileSystem::Delete(from));
    EXPECT_FALSE(FileSystem::Exists(from));
}

TEST_F(FileSystemTest, CrashBeforeTheRenameLeavesTheOldFileWhole) {
    const std::string path = folder.File("p.json");
    FileSystem::WriteAllTextAtomic(path, "first");
    EXPECT_FALSE(FileSystem::Exists(path + ".tmp"));

    // The hook runs when the temporary file is complete but not yet renamed, so the target still
    // reads first while the .tmp file already reads second.
    FileSystem::SetBeforeReplaceHook([](const std::string&) { throw SimulatedCrash(); });
    EXPECT_THROW(FileSystem::WriteAllTextAtomic(path, "second"), SimulatedCrash);
    EXPECT_EQ(FileSystem::ReadAllText(path), "first");
    EXPECT_EQ(FileSystem::ReadAllText(path + ".tmp"), "second");

    FileSystem::SetBeforeReplaceHook({});
    FileSystem::WriteAllTextAtomic(path, "third");
    EXPECT_EQ(FileSystem::ReadAllText(path), "third");
    EXPECT_FALSE(FileSystem::Exists(path + ".tmp")) << "the stale temporary file is reused, then renamed";
}

// A planted link or special file in the data folder can neither send a write outside it nor
// hang the game: each is refused at once, naming what it is, and nothing outside is touched.
TEST_F(FileSystemTest, LinksAndSpecialFilesAreRefusedWithoutWaitingOrWritingThrough) {
    namespace fs = std::filesystem;
    const std::string outside = folder.File("outside.txt");
    FileSystem::WriteAllText(outside, "precious");
    const std::string link = folder.File("link.json");
    // This link has an existing target, while the next one points at nothing; a write through that
    // one would create nowhere.txt, which is checked for below.
    fs::create_symlink(outside, link);
    const std::string dangling = folder.File("dangling.json");
    fs::create_symlink(folder.File("nowhere.txt"), dangling);
    const std::string fifo = folder.File("fifo.json");
    // Opening a FIFO normally blocks until the other end is opened, so a careless read or write
    // here would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string device = folder.File("device.json");
    // Reading /dev/zero never reaches an end, so the device has to be recognised before its
    // content is read.
    fs::create_symlink("/dev/zero", device);
    const std::string subfolder = folder.File("folder.json");
    fs::create_directory(subfolder);

    struct Case {
        const char* what;
        std::function<void()> operation;
        // A fragment the message must contain, so a case can't pass by failing for some other
        // reason.
        const char* reason;
    };
    // Ordinary reads and saved reads differ: a saved read refuses any link, while an ordinary read
    // refuses this one only because it leads to a device. The last case reads the 8 bytes of
    // precious with a limit of 3. Constructing an AppendOnlyFile is enough to trigger its refusal.
    const Case cases[] = {
        {"write through a link", [&] { FileSystem::WriteAllText(link, "x"); }, "symbolic link"},
        {"append through a dangling link", [&] { Engine::AppendOnlyFile file(dangling); }, "symbolic link"},
        {"saved read of a link", [&] { static_cast<void>(FileSystem::ReadSavedText(link, 100)); }, "symbolic link"},
        {"read of a FIFO", [&] { static_cast<void>(FileSystem::ReadAllText(fifo)); }, "a FIFO"},
        {"saved read of a FIFO", [&] { static_cast<void>(FileSystem::ReadSavedText(fifo, 100)); }, "a FIFO"},
        {"write to a FIFO", [&] { FileSystem::WriteAllText(fifo, "x"); }, "FIFO"},
        {"append to a FIFO", [&] { Engine::AppendOnlyFile file(fifo); }, "FIFO"},
        {"read of a linked device", [&] { static_cast<void>(FileSystem::ReadAllText(device)); }, "a device"},
        {"read of a folder", [&] { static_cast<void>(FileSystem::ReadSavedText(subfolder, 100)); }, "a folder"},
        {"copy from a link", [&] { FileSystem::Copy(link, folder.File("copy.json")); }, "symbolic link"},
        {"oversized saved read", [&] { static_cast<void>(FileSystem::ReadSavedText(outside, 3)); }, "more than 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.operation();
            ADD_FAILURE() << "not refused";
        } catch (const IOError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(FileSystem::ReadAllText(outside), "precious");
    EXPECT_FALSE(fs::exists(folder.File("nowhere.txt")));
    EXPECT_EQ(FileSystem::ReadAllText(link), "precious") << "content reads may follow links";

    // An atomic replace puts a file where the link or FIFO was; what the link named stays.
    FileSystem::WriteAllTextAtomic(link, "saved");
    FileSystem::WriteAllTextAtomic(fifo, "saved");
    // A saved read refused both names earlier, so success here shows that each now holds a regular
    // file.
    EXPECT_EQ(FileSystem::ReadSavedText(link, 100), "saved");
    EXPECT_EQ(FileSystem::ReadSavedText(fifo, 100), "saved");
    EXPECT_EQ(FileSystem::ReadAllText(outside), "precious");

    // A link planted at the temporary name is removed, not written through.
    fs::create_symlink(outside, folder.File("p.json.tmp"));
    // Had the write followed the planted link, the text outside would now be p.
    FileSystem::WriteAllTextAtomic(folder.File("p.json"), "p");
    EXPECT_EQ(FileSystem::ReadAllText(outside), "precious");
}

TEST_F(FileSystemTest, FoldersAndFilesTheGameCreatesAreTheUsersAlone) {
    namespace fs = std::filesystem;
    const std::string nested = folder.File("a/b/c");
    FileSystem::CreateDirectory(nested);
    FileSystem::CreateDirectory(nested); // an existing folder is fine
    // Each level is checked, because restricting only the innermost folder would leave its parents
    // open to others.
    for (const std::string& path : {folder.File("a"), folder.File("a/b"), nested}) {
        // The comparison is exact, so a single group or other bit fails it.
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_all) << path;
    }
    FileSystem::WriteAllTextAtomic(folder.File("a/save.json"), "{}");
    EXPECT_EQ(fs::status(folder.File("a/save.json")).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    FileSystem::WriteAllText(folder.File("a/file"), "x");
    // An existing folder is accepted, but a regular file in its place is an error.
    EXPECT_THROW(FileSystem::CreateDirectory(folder.File("a/file")), IOError);
}

} // namespace
