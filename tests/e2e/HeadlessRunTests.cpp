/*
 * Starts the real binary in its own process and judges it from outside, by exit code, printed
 * output and the JSON summary it writes. Apart from the version check, the tests make a fresh
 * folder, keep the run's data in it and remove it at the end. Runs that are compared get a data
 * folder each, because saved progress changes where a game starts; the progress test shares one
 * folder between its runs for that very reason.
 */
#include <gtest/gtest.h>

#include <set>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "RunBinary.h"

namespace {

// A missing or cut file makes parse throw, which GoogleTest reports as a failure, so callers
// assert the run's exit code first to get the clearer message.
nlohmann::json ReadSummary(const std::filesystem::path& path) {
    std::ifstream file(path);
    return nlohmann::json::parse(file);
}

// The game got as far as its game scene without a single error: its content was there.
void ExpectTheGameStarted(const nlohmann::json& summary) {
    const auto& scenes = summary["scenesLoaded"];
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), "Game"), scenes.end()) << summary.dump();
    // The count covers the whole run, so an error logged after the scene was reached fails here
    // too.
    EXPECT_EQ(summary["log"]["error"], 0) << summary.dump();
}

// Without --assets the binary finds the content its build folder links beside it, whatever the
// working folder.
TEST(HeadlessRun, TenFramesReachTheGameSceneFromAnyWorkingFolder) {
    const auto folder = E2E::FreshFolder("ten-frames");
    // The shell moves to / first, so a content path looked up from the working folder would miss
    // the build folder. The paths passed on have to be absolute for the same reason.
    ASSERT_EQ(E2E::RunCommand("cd / && " + E2E::Quoted(VELMORINE_BINARY) + " --headless --frames 10 --data-dir " +
                              E2E::Quoted(folder / "data") + " --summary-json " + E2E::Quoted(folder / "summary.json")),
              0);
    ExpectTheGameStarted(ReadSummary(folder / "summary.json"));
    std::filesystem::remove_all(folder);
}

TEST(HeadlessRun, SameSeedWritesTheSameSummaryExceptWallTime) {
    const auto folder = E2E::FreshFolder("summary");
    // Each run starts as a first launch: a shared data folder would send the second to the menu.
    for (const char* name : {"a", "b"}) {
        const auto path = folder / (std::string(name) + ".json");
        ASSERT_EQ(E2E::RunVelmorine("--headless --frames 600 --seed 7 --data-dir " + E2E::Quoted(folder / name) +
                                    " --summary-json " + E2E::Quoted(path)),
                  0);
    }
    auto first = ReadSummary(folder / "a.json");
    auto second = ReadSummary(folder / "b.json");
    EXPECT_EQ(first["frames"], 600);
    EXPECT_EQ(first["seed"], 7);
    ExpectTheGameStarted(first);
    // Start-up runs from the process's start to the first frame of the game scene.
    EXPECT_GT(first["startupWallSeconds"].get<double>(), 0.0);
    // The two parts have to add up to the total, with a small margin for floating-point rounding.
    EXPECT_NEAR(first["startupWallSeconds"].get<double>() + first["simulationWallSeconds"].get<double>(),
                first["wallSeconds"].get<double>(), 1e-6);
    EXPECT_FALSE(first.contains("allocations")) << "counted only when asked for";
    // Wall times differ between runs of the same seed, so they go from both summaries before the
    // comparison. Whatever remains has to match exactly: a new field that depends on the clock or
    // on the data folder's path would have to be erased here too.
    for (const char* wallTime : {"wallSeconds", "startupWallSeconds", "simulationWallSeconds"}) {
        first.erase(wallTime);
        second.erase(wallTime);
    }
    EXPECT_EQ(first, second);
    std::filesystem::remove_all(folder);
}

TEST(HeadlessRun, CountedAllocationsAreReportedPerFrame) {
    const auto folder = E2E::FreshFolder("allocations");
    const auto path = folder / "s.json";
    ASSERT_EQ(E2E::RunVelmorine("--headless --frames 1200 --count-allocations --data-dir \"" +
                                (folder / "data").string() + "\" --summary-json \"" + path.string() + "\""),
              0);
    const auto allocations = ReadSummary(path)["allocations"];
    EXPECT_EQ(allocations["frames"], 1200);
    EXPECT_GT(allocations["total"].get<double>(), 0.0) << "start-up builds scenes on the heap";
    // Only the presence of the per-frame figures is checked; no limit is set on their values.
    EXPECT_TRUE(allocations.contains("perFrameFrom1000To4000"));
    EXPECT_TRUE(allocations.contains("perFrameAfterStartup"));
    std::filesystem::remove_all(folder);
}

TEST(HeadlessRun, UnknownFlagFailsWithUsage) {
    const auto folder = E2E::FreshFolder("unknown-flag");
    EXPECT_NE(E2E::RunVelmorine("--no-such-flag --data-dir " + E2E::Quoted(folder)), 0);
    std::filesystem::remove_all(folder);
}

TEST(HeadlessRun, VersionNamesTheReleaseAndTheBuild) {
    const auto run = E2E::RunCommandForOutput(E2E::Quoted(VELMORINE_BINARY) + " --version");
    EXPECT_EQ(run.exitCode, 0);
    // rfind with position 0 tests for a prefix without searching further, and the line break in it
    // makes sure that the version ends there: 1.2 would not pass for 1.20.
    EXPECT_EQ(run.output.rfind("velmorine " VELMORINE_VERSION "\n", 0), 0u) << run.output;
    EXPECT_NE(run.output.find("built "), std::string::npos) << run.output;
}

// Started where no content can be found, the game says where it looked and stops with an error
// instead of idling on an empty scene.
TEST(HeadlessRun, NoContentFolderStopsTheRunWithAnError) {
    const auto folder = E2E::FreshFolder("no-content");
    // A binary of its own, in a bin folder with nothing installed beside it.
    const auto lone = folder / "bin" / "velmorine";
    std::filesystem::create_directories(lone.parent_path());
    std::error_code linkError;
    // A hard link gives the file a second name with no path back to the build folder, which a
    // symbolic link would keep. It can fail, for instance when the folder lies on another file
    // system, and then a full copy does the same job.
    std::filesystem::create_hard_link(VELMORINE_BINARY, lone, linkError);
    if (linkError) {
        std::filesystem::copy_file(VELMORINE_BINARY, lone);
    }
    const std::string headless = " --headless --frames 10 --data-dir " + E2E::Quoted(folder / "data");
    // The rows cover three ways to content: beside the binary, by --assets and by environment
    // variable. The variable is set in front of the command, so the shell gives it to that one run
    // only.
    const struct {
        const char* what;
        std::string command;
        const char* says;
    } cases[] = {
        {"nothing beside the binary", E2E::Quoted(lone) + headless, "--assets DIR"},
        {"a missing --assets folder", E2E::Quoted(VELMORINE_BINARY) + headless + " --assets " + E2E::Quoted(folder / "none"),
         "does not exist"},
        {"a missing VELMORINE_ASSETS_DIR", "VELMORINE_ASSETS_DIR=" + E2E::Quoted(folder / "none") + " " +
                                                E2E::Quoted(VELMORINE_BINARY) + headless,
         "does not exist"},
    };
    for (const auto& run : cases) {
        const auto result = E2E::RunCommandForOutput(run.command);
        EXPECT_NE(result.exitCode, 0) << run.what;
        EXPECT_NE(result.output.find("content"), std::string::npos) << run.what << ": " << result.output;
        EXPECT_NE(result.output.find(run.says), std::string::npos) << run.what << ": " << result.output;
        EXPECT_EQ(result.output.find("Run summary"), std::string::npos) << run.what << ": no run without content";
    }
    std::filesystem::remove_all(folder);
}

} // namespace

namespace {

TEST(HeadlessRun, AutoplayWinsTheFirstLevelTheSameWayForTheSameSeed) {
    const auto folder = E2E::FreshFolder("autoplay");
    std::vector<nlohmann::json> battles;
    for (const char* name : {"a", "b"}) {
        const auto data = folder / (std::string(name) + "-data");
        const auto summary = folder / (std::string(name) + ".json");
        ASSERT_EQ(E2E::RunVelmorine("--headless --autoplay --seed 1 --frames 7200 " + E2E::ShippedContent() + " --data-dir \"" +
                                    data.string() + "\" --summary-json \"" + summary.string() + "\""),
                  0);
        battles.push_back(ReadSummary(summary)["battles"]);
    }
    // The summary of 7200 frames has to hold exactly one battle, and a finished one, as its
    // outcome is checked below.
    ASSERT_EQ(battles[0].size(), 1u);
    const auto& battle = battles[0][0];
    EXPECT_EQ(battle["world"], 0);
    EXPECT_EQ(battle["level"], 0);
    EXPECT_FALSE(battle["waves"].empty());
    EXPECT_EQ(battle["outcome"], "won");
    EXPECT_GT(battle["towersBuilt"].get<int>(), 0);
    const int spawned = battle["botsSpawned"].get<int>();
    EXPECT_GT(spawned, 0);
    EXPECT_EQ(battle["botsKilled"].get<int>(), spawned) << "a level is won once every bot is gone";
    // A chain or a beam is one shot that hits at every damage tick.
    const int hits = battle["hits"].get<int>();
    EXPECT_GT(battle["shots"].get<int>(), 0);
    EXPECT_GT(hits, 0);
    EXPECT_GE(hits, battle["criticalHits"].get<int>());
    EXPECT_GT(battle["experience"].get<double>(), 0.0);
    // Compares whole battle records, so fields not checked above have to repeat as well.
    EXPECT_EQ(battles[0], battles[1]);
    std::filesystem::remove_all(folder);
}

} // namespace

namespace {

// As a new player would: the first battle is won and saved; a player who reached the last level
// and lost it restarts there, and the next start of the game continues where the saved
// progress says.
TEST(HeadlessRun, AWinAndALossAreSavedAndTheNextStartContinuesFromThem) {
    const auto folder = E2E::FreshFolder("progress");
    const auto data = folder / "data";
    const std::string common =
        "--headless --autoplay --seed 1 " + E2E::ShippedContent() + " --data-dir \"" + data.string() + "\"";
    const auto summaryOf = [&folder](const char* name) { return " --summary-json \"" + (folder / name).string() + "\""; };
    ASSERT_EQ(E2E::RunVelmorine(common + " --levels 2 --seconds 400" + summaryOf("first.json")), 0);
    const auto first = ReadSummary(folder / "first.json")["battles"];
    // ASSERT stops the test here, because indexing past the end of a const JSON array is undefined
    // behaviour.
    ASSERT_GE(first.size(), 1u);
    EXPECT_EQ(first[0]["level"], 0);
    EXPECT_EQ(first[0]["outcome"], "won");
    // The time limit may end the run before a second battle is recorded, so that one is checked
    // only if it is there.
    if (first.size() > 1) {
        EXPECT_EQ(first[1]["level"], 1) << "the win moved the player on";
    }

    // The random player loses the last boss with this seed.
    ASSERT_EQ(E2E::RunVelmorine(common + " --start-level 10 --levels 1 --seconds 200" + summaryOf("second.json")), 0);
    const auto second = ReadSummary(folder / "second.json")["battles"];
    ASSERT_EQ(second.size(), 1u);
    // --start-level counts from 1 and on through the worlds: the first world has five levels, so
    // 10 is the fifth level of the second world, which in zero-based numbers is world 1, level 4.
    EXPECT_EQ(second[0]["world"], 1);
    EXPECT_EQ(second[0]["level"], 4);
    EXPECT_EQ(second[0]["outcome"], "lost");

    // No --start-level this time: world 1, level 4 has to come from the saved location, since a
    // fresh folder starts at world 0, level 0.
    ASSERT_EQ(E2E::RunVelmorine(common + " --levels 1 --seconds 200" + summaryOf("third.json")), 0);
    const auto third = ReadSummary(folder / "third.json")["battles"];
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0]["world"], 1);
    EXPECT_EQ(third[0]["level"], 4) << "a loss keeps the level; the saved location survived the restart";
    std::filesystem::remove_all(folder);
}

// The best-valued player plays the campaign from a fresh start: it wins the whole first world,
// and the summary tells per battle which towers and ingredients it built, which unlock popups
// and dialogues it saw.
TEST(HeadlessRun, TheFirstCardPlayerWinsTheFirstWorldAndTheSummaryListsWhatEachBattleShowed) {
    const auto folder = E2E::FreshFolder("campaign");
    ASSERT_EQ(E2E::RunVelmorine("--headless --autoplay --levels 10 --seed 1 --policy first --seconds 4000 --assets \"" +
                                std::string(VELMORINE_SOURCE_DIR) + "/assets\" --data-dir \"" + (folder / "data").string() +
                                "\" --summary-json \"" + (folder / "summary.json").string() + "\""),
              0);
    const auto battles = ReadSummary(folder / "summary.json")["battles"];
    // --levels counts battles, replays included, so ten battles need not be ten different levels.
    ASSERT_EQ(battles.size(), 10u);
    std::set<int> worldOneWins;
    std::set<std::string> kinds;
    std::set<std::string> ingredients;
    int unlockPopups = 0;
    int dialogues = 0;
    for (const auto& battle : battles) {
        for (const char* key : {"towerKinds", "ingredientsPlaced", "unlockPopups", "dialogues"}) {
            // contains comes first because reading a missing key from a const JSON object is
            // undefined behaviour. An empty array passes, as a battle may have nothing to list.
            ASSERT_TRUE(battle.contains(key) && battle[key].is_array()) << key;
        }
        if (battle["world"] == 0 && battle["outcome"] == "won") {
            worldOneWins.insert(battle["level"].get<int>());
        }
        for (const auto& kind : battle["towerKinds"]) {
            kinds.insert(kind.get<std::string>());
        }
        for (const auto& ingredient : battle["ingredientsPlaced"]) {
            ingredients.insert(ingredient.get<std::string>());
        }
        for (const auto& popup : battle["unlockPopups"]) {
            EXPECT_FALSE(popup.empty()) << "an unlock popup names what it unlocked";
            ++unlockPopups;
        }
        dialogues += static_cast<int>(battle["dialogues"].size());
    }
    // Every level of world 0 has to be won at least once, in whatever order. The extra parentheses
    // keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(worldOneWins, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(battles[0]["towerKinds"], nlohmann::json::array({"StraightBulletTower"})) << "the first battle has the first tower only";
    EXPECT_EQ(battles[0]["unlockPopups"], nlohmann::json::array());
    EXPECT_FALSE(battles[0]["dialogues"].empty()) << "the first battle's tutorial speaks";
    // An exact count, unlike the lower bounds below: a further tower kind built in these battles
    // would have to raise it.
    EXPECT_EQ(kinds.size(), 4u) << "every tower kind is built";
    EXPECT_GE(ingredients.size(), 3u);
    EXPECT_GE(unlockPopups, 5) << "each early win unlocks something, shown at the next battle";
    EXPECT_GE(dialogues, 4);
    std::filesystem::remove_all(folder);
}

} // namespace
