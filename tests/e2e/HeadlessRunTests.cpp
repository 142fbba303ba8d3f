#include <gtest/gtest.h>

#include <set>

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "RunBinary.h"

namespace {

nlohmann::json ReadSummary(const std::filesystem::path& path) {
    std::ifstream file(path);
    return nlohmann::json::parse(file);
}

TEST(HeadlessRun, TenFramesExitCleanly) { EXPECT_EQ(E2E::RunVelmorine("--headless --frames 10"), 0); }

TEST(HeadlessRun, SameSeedWritesTheSameSummaryExceptWallTime) {
    const auto folder = E2E::FreshFolder("summary");
    for (const char* name : {"a.json", "b.json"}) {
        const auto path = folder / name;
        ASSERT_EQ(E2E::RunVelmorine("--headless --frames 600 --seed 7 --data-dir \"" + (folder / "data").string() +
                                    "\" --summary-json \"" + path.string() + "\""),
                  0);
    }
    auto first = ReadSummary(folder / "a.json");
    auto second = ReadSummary(folder / "b.json");
    EXPECT_EQ(first["frames"], 600);
    EXPECT_EQ(first["seed"], 7);
    first.erase("wallSeconds");
    second.erase("wallSeconds");
    EXPECT_EQ(first, second);
    std::filesystem::remove_all(folder);
}

TEST(HeadlessRun, UnknownFlagFailsWithUsage) { EXPECT_NE(E2E::RunVelmorine("--no-such-flag"), 0); }

} // namespace

namespace {

TEST(HeadlessRun, AutoplayWinsTheFirstLevelTheSameWayForTheSameSeed) {
    const auto folder = E2E::FreshFolder("autoplay");
    std::vector<nlohmann::json> battles;
    for (const char* name : {"a", "b"}) {
        const auto data = folder / (std::string(name) + "-data");
        const auto summary = folder / (std::string(name) + ".json");
        ASSERT_EQ(E2E::RunVelmorine("--headless --autoplay --seed 1 --frames 7200 --assets \"" + std::string(VELMORINE_SOURCE_DIR) +
                                    "/assets\" --data-dir \"" + data.string() + "\" --summary-json \"" + summary.string() + "\""),
                  0);
        battles.push_back(ReadSummary(summary)["battles"]);
    }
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
    const std::string common = "--headless --autoplay --seed 1 --assets \"" + std::string(VELMORINE_SOURCE_DIR) +
                               "/assets\" --data-dir \"" + data.string() + "\"";
    const auto summaryOf = [&folder](const char* name) { return " --summary-json \"" + (folder / name).string() + "\""; };
    ASSERT_EQ(E2E::RunVelmorine(common + " --levels 2 --seconds 400" + summaryOf("first.json")), 0);
    const auto first = ReadSummary(folder / "first.json")["battles"];
    ASSERT_GE(first.size(), 1u);
    EXPECT_EQ(first[0]["level"], 0);
    EXPECT_EQ(first[0]["outcome"], "won");
    if (first.size() > 1) {
        EXPECT_EQ(first[1]["level"], 1) << "the win moved the player on";
    }

    // The random player loses the last boss with this seed.
    ASSERT_EQ(E2E::RunVelmorine(common + " --start-level 10 --levels 1 --seconds 200" + summaryOf("second.json")), 0);
    const auto second = ReadSummary(folder / "second.json")["battles"];
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["world"], 1);
    EXPECT_EQ(second[0]["level"], 4);
    EXPECT_EQ(second[0]["outcome"], "lost");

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
    ASSERT_EQ(battles.size(), 10u);
    std::set<int> worldOneWins;
    std::set<std::string> kinds;
    std::set<std::string> ingredients;
    int unlockPopups = 0;
    int dialogues = 0;
    for (const auto& battle : battles) {
        for (const char* key : {"towerKinds", "ingredientsPlaced", "unlockPopups", "dialogues"}) {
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
    EXPECT_EQ(worldOneWins, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(battles[0]["towerKinds"], nlohmann::json::array({"StraightBulletTower"})) << "the first battle has the first tower only";
    EXPECT_EQ(battles[0]["unlockPopups"], nlohmann::json::array());
    EXPECT_FALSE(battles[0]["dialogues"].empty()) << "the first battle's tutorial speaks";
    EXPECT_EQ(kinds.size(), 4u) << "every tower kind is built";
    EXPECT_GE(ingredients.size(), 3u);
    EXPECT_GE(unlockPopups, 5) << "each early win unlocks something, shown at the next battle";
    EXPECT_GE(dialogues, 4);
    std::filesystem::remove_all(folder);
}

} // namespace
