// Saves survive being killed at any moment. A child process plays the game with autoplay over
// content with two worlds, saving as it wins and loses, while the parent kills it with SIGKILL:
// at random moments, and at each file replace in turn (the child's own --crash-at-write). After
// each kill a fresh start must find every record whole in its file (no damage, no fallback to
// the backup or the defaults), and a location that was saved as one piece: the last one the
// child reported saving, or the one it was saving when it died, never a world of one save with
// the level of another.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Modules/SaveLoad/Impl/SaveLoadService.h"
#include "RunBinary.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Log.h"
#include "engine/Storage/Preferences.h"

namespace {

using Location = std::pair<int, int>; // world, level

constexpr int kWorlds = 2;
constexpr int kLevelsPerWorld = 3;

/// Where a win moves the player: the next level, the next world, and after the last back to
/// the start.
Location Next(Location at) {
    if (at.second + 1 < kLevelsPerWorld) {
        return {at.first, at.second + 1};
    }
    return {at.first + 1 < kWorlds ? at.first + 1 : 0, 0};
}

/// The shipped content with a second world of the same three levels.
std::filesystem::path TwoWorldContent(const std::filesystem::path& folder) {
    const auto assets = E2E::CopyShippedContent(folder);
    E2E::SetContentValue(assets, "Settings/GameSettings.json", "/fields/_worldSettings",
                         R"([{"_worldName":"World 1","_levels":["Settings/Levels/Level_1.json","Settings/Levels/Level_2.json",
                             "Settings/Levels/Level_3.json"]},
                            {"_worldName":"World 2","_levels":["Settings/Levels/Level_1.json","Settings/Levels/Level_2.json",
                             "Settings/Levels/Level_3.json"]}])");
    return assets;
}

/// Starts velmorine with the arguments, its output thrown away; the child's id.
pid_t Start(const std::vector<std::string>& arguments) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(VELMORINE_BINARY)};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(VELMORINE_BINARY, argv.data());
        ::_exit(127);
    }
    return child;
}

/// True when the child died of SIGKILL (the parent's, or its own at a replace).
bool WaitKilled(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// The locations the child logged as saved since `offset` of its log file; moves `offset` on.
std::vector<Location> SavedLocations(const std::filesystem::path& log, std::streamoff& offset) {
    std::ifstream file(log);
    file.seekg(offset);
    std::vector<Location> saved;
    const std::regex line(R"(Location saved: world (\d+), level (\d+))");
    std::string text;
    while (std::getline(file, text)) {
        if (file.eof()) {
            break; // a line cut by the kill
        }
        offset = file.tellg();
        std::smatch match;
        if (std::regex_search(text, match, line)) {
            saved.emplace_back(std::stoi(match[1]), std::stoi(match[2]));
        }
    }
    return saved;
}

/// What a fresh start finds: the location, with every record loaded through the game's own
/// service; a warning of damage or of a fallback to the backup or the defaults is a failure.
/// (A kill between the first launch's records leaves the unlocked items without the launch
/// record: a state fully saved, which the service counts as one launch, with a warning.)
Location LoadAsAFreshStart(const std::filesystem::path& data) {
    Engine::Application::SetPersistentDataPath(data.string());
    Engine::Preferences::ResetForTests("");
    auto capture = std::make_shared<Engine::CaptureLogSink>();
    Engine::Log::AddSink(capture);
    Modules::SaveLoad::Impl::SaveLoadService service;
    static_cast<void>(service.LoadSavedSingleProgressions());
    static_cast<void>(service.LoadUnlockedItemsData());
    static_cast<void>(service.LoadAnalyticData());
    const Location location{service.LoadInt("CurrentWorldIndex", 0), service.LoadInt("CurrentLevelIndex", 0)};
    Engine::Log::RemoveSink(capture);
    for (const std::string& warning : capture->Texts(Engine::LogLevel::Warning)) {
        const bool damage = warning.find("damaged") != std::string::npos || warning.find("loaded its backup") != std::string::npos ||
                            warning.find("defaults") != std::string::npos;
        EXPECT_FALSE(damage) << "a kill left damage: " << warning;
    }
    Engine::Preferences::ResetForTests("");
    Engine::Application::SetPersistentDataPath("");
    return location;
}

int KillsWanted() {
    const char* asked = std::getenv("VELMORINE_CRASH_KILLS");
    return asked ? std::atoi(asked) : 200;
}

TEST(CrashDuringSaves, EveryKillLeavesAStateThatWasFullySaved) {
    const auto folder = E2E::FreshFolder("crash");
    const auto assets = TwoWorldContent(folder);
    const auto data = folder / "data";
    const auto log = data / "velmorine.log";
    std::mt19937 random(19);
    std::uniform_int_distribution<int> delayMs(0, 1200);

    Location known{0, 0};
    std::streamoff logOffset = 0;
    int kills = 0;
    int writeKills = 0;
    int advances = 0;
    const int wanted = KillsWanted();
    for (int run = 0; kills < wanted && run < wanted * 3; ++run) {
        std::vector<std::string> arguments{"--headless", "--autoplay",    "--levels",   "6",     "--seed", std::to_string(run),
                                           "--assets",   assets.string(), "--data-dir", data.string()};
        const bool atAWrite = run % 2 == 1;
        if (atAWrite) {
            arguments.insert(arguments.end(), {"--crash-at-write", std::to_string(1 + (run / 2) % 12)});
        }
        const pid_t child = Start(arguments);
        if (!atAWrite) {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
            ::kill(child, SIGKILL);
        }
        const bool killed = WaitKilled(child);
        kills += killed ? 1 : 0;
        writeKills += killed && atAWrite ? 1 : 0;

        const auto saved = SavedLocations(log, logOffset);
        const Location last = saved.empty() ? known : saved.back();
        const Location found = LoadAsAFreshStart(data);
        ASSERT_TRUE(found == last || found == Next(last))
            << "run " << run << ": found world " << found.first << " level " << found.second << ", last saved world " << last.first
            << " level " << last.second;
        advances += found != known ? 1 : 0;
        known = found;
    }
    EXPECT_GE(kills, wanted);
    EXPECT_GT(writeKills, 0);
    EXPECT_GT(advances, 0) << "the child never got far enough to save";
    RecordProperty("kills", kills);
    RecordProperty("killsAtAWrite", writeKills);
    std::printf("crash test: %d kills (%d at a file replace), %d location changes\n", kills, writeKills, advances);
    std::filesystem::remove_all(folder);
}

} // namespace
