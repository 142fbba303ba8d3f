// The installed game: `cmake --install` into a prefix of its own, then the installed binary
// started from another folder plays without being told where its content is.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "RunBinary.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a temporary folder of its own, SetUp installs the built tree into a prefix inside
// it, and the test then judges only what came out. One test checks that files exist and searches
// the desktop entry and the man page through ReadText. The other runs the installed binary through
// the shell and reads its exit status, its JSON summary and the files it leaves. ReadText gives an
// empty string for a file that cannot be opened, so a missing file fails the searches instead of
// throwing.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class InstalledGame : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = E2E::FreshFolder("install");
        prefix = folder / "prefix";
        // A failed assertion here keeps the test body from running on a partial install; TearDown
        // still removes the folder.
        ASSERT_EQ(E2E::RunCommand(E2E::Quoted(VELMORINE_CMAKE) + " --install " + E2E::Quoted(VELMORINE_BUILD_DIR) +
                                  " --strip --prefix " + E2E::Quoted(prefix)),
                  0);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    fs::path prefix;
};

TEST_F(InstalledGame, HoldsTheBinaryItsContentAndWhatADesktopLists) {
    for (const char* file : {"bin/velmorine", "share/velmorine/assets/Scenes", "share/applications/velmorine.desktop",
                             "share/icons/hicolor/scalable/apps/velmorine.svg", "share/man/man6/velmorine.6"}) {
        EXPECT_TRUE(fs::exists(prefix / file)) << file;
    }
    const std::string entry = ReadText(prefix / "share/applications/velmorine.desktop");
    // The newlines on both sides make this match a whole line, so "TryExec=velmorine" or
    // "Exec=velmorine --x" would not pass.
    EXPECT_NE(entry.find("\nExec=velmorine\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=velmorine\n"), std::string::npos) << entry;
    EXPECT_NE(ReadText(prefix / "share/man/man6/velmorine.6").find(".TH VELMORINE 6"), std::string::npos);
}

TEST_F(InstalledGame, PlaysItsBattlesFromAnotherFolderAndSavesInTheDataFolder) {
    const auto elsewhere = folder / "elsewhere";
    const auto data = folder / "data";
    fs::create_directories(elsewhere);
    const auto summary = folder / "summary.json";
    // The cd holds only for the shell this call starts, so the test process keeps its own working
    // folder.
    ASSERT_EQ(E2E::RunCommand("cd " + E2E::Quoted(elsewhere) + " && " + E2E::Quoted(prefix / "bin/velmorine") +
                              " --headless --autoplay --levels 2 --data-dir " + E2E::Quoted(data) + " --summary-json " +
                              E2E::Quoted(summary)),
              0);

    std::ifstream file(summary);
    const auto battles = nlohmann::json::parse(file)["battles"];
    // Fatal, because battles[0] is read below.
    ASSERT_EQ(battles.size(), 2u);
    for (const auto& battle : battles) {
        EXPECT_NE(battle["outcome"], "in progress") << battle.dump();
    }
    // The first battle's win moved the player on, and the saved location says so.
    EXPECT_EQ(battles[0]["outcome"], "won");
    EXPECT_NE(ReadText(data / "preferences.json").find("CurrentLevelIndex"), std::string::npos);
    EXPECT_TRUE(fs::exists(data / "velmorine.log"));
    EXPECT_TRUE(fs::is_empty(elsewhere)) << "the working folder is left alone";
}

} // namespace
