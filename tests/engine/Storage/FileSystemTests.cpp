#include "engine/Storage/FileSystem.h"

#include <gtest/gtest.h>

#include <fstream>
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

std::string RawBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

struct SimulatedCrash : std::runtime_error {
    SimulatedCrash() : std::runtime_error("simulated crash") {}
};

class FileSystemTest : public ::testing::Test {
protected:
    void TearDown() override { FileSystem::SetBeforeReplaceHook({}); }
    TempFolder folder;
};

TEST(FileSystemPaths, SafeJoinAcceptsPlainNamesAndRefusesEveryEscape) {
    EXPECT_EQ(FileSystem::SafeJoin("/data", "unlocked_itemssaveversion14.json"), "/data/unlocked_itemssaveversion14.json");
    EXPECT_EQ(FileSystem::SafeJoin("/data/", "..hidden"), "/data/..hidden");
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
    for (const Case& c : {Case{"a", "b", "a/b"}, Case{"a/", "b", "a/b"}, Case{"", "b", "b"}, Case{"a", "/b", "/b"}}) {
        EXPECT_EQ(FileSystem::Join(c.folder, c.name), c.joined);
    }
    EXPECT_EQ(FileSystem::DirectoryName("a/b/c.json"), "a/b");
    EXPECT_EQ(FileSystem::DirectoryName("c.json"), "");
    EXPECT_EQ(FileSystem::DirectoryName("/c.json"), "/");
    EXPECT_EQ(FileSystem::FileName("a/b/c.json"), "c.json");
    EXPECT_EQ(FileSystem::FileName("c.json"), "c.json");
}

TEST_F(FileSystemTest, TextIsWrittenWithoutByteOrderMarkAndReadWithoutOne) {
    const std::string path = folder.File("t.json");
    FileSystem::WriteAllText(path, "{\"name\":\"Ærø\"}");
    EXPECT_EQ(RawBytes(path), "{\"name\":\"Ærø\"}");
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF{}";
    EXPECT_EQ(FileSystem::ReadAllText(path), "{}");
}

TEST_F(FileSystemTest, FailuresReachTheCallerNamingThePath) {
    const std::string missing = folder.File("missing.json");
    const std::string inMissingFolder = folder.File("no/such/folder.json");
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

    FileSystem::SetBeforeReplaceHook([](const std::string&) { throw SimulatedCrash(); });
    EXPECT_THROW(FileSystem::WriteAllTextAtomic(path, "second"), SimulatedCrash);
    EXPECT_EQ(FileSystem::ReadAllText(path), "first");
    EXPECT_EQ(FileSystem::ReadAllText(path + ".tmp"), "second");

    FileSystem::SetBeforeReplaceHook({});
    FileSystem::WriteAllTextAtomic(path, "third");
    EXPECT_EQ(FileSystem::ReadAllText(path), "third");
    EXPECT_FALSE(FileSystem::Exists(path + ".tmp")) << "the stale temporary file is reused, then renamed";
}

} // namespace
