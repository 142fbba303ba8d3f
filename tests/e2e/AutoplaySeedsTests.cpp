// Whole runs of the built-in player over several seeds: each battle comes to an end and the
// next one starts, so no run is left with its game clock stopped behind a popup that nobody
// answers. Seeds 9 and 15 once stalled: the killing blow of a level's last bot brought a
// level-up whose popup opened over the won battle and held the win popup back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "RunBinary.h"

namespace {

constexpr int kLevels = 4;

class AutoplaySeeds : public ::testing::TestWithParam<int> {};

TEST_P(AutoplaySeeds, EveryBattleEndsAndTheNextStartsWhereTheOutcomeLeadsIt) {
    const int seed = GetParam();
    const auto folder = E2E::FreshFolder("seed-" + std::to_string(seed));
    const auto summaryPath = folder / "summary.json";
    ASSERT_EQ(E2E::RunVelmorine("--headless --autoplay --levels " + std::to_string(kLevels) + " --seed " +
                                std::to_string(seed) + " --assets \"" + std::string(VELMORINE_SOURCE_DIR) +
                                "/assets\" --data-dir \"" + (folder / "data").string() + "\" --summary-json \"" +
                                summaryPath.string() + "\""),
              0);
    std::ifstream file(summaryPath);
    const auto battles = nlohmann::json::parse(file)["battles"];

    ASSERT_EQ(battles.size(), static_cast<std::size_t>(kLevels)) << "the run stopped advancing";
    for (std::size_t i = 0; i < battles.size(); ++i) {
        const auto& battle = battles[i];
        const std::string outcome = battle["outcome"];
        ASSERT_TRUE(outcome == "won" || outcome == "lost") << "battle " << i << " never ended";
        if (i + 1 == battles.size()) {
            break;
        }
        const auto& next = battles[i + 1];
        const bool samePlace = next["world"] == battle["world"] && next["level"] == battle["level"];
        EXPECT_EQ(samePlace, outcome == "lost") << "battle " << i << ": a win moves on, a loss plays again";
    }
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplaySeeds, ::testing::Values(9, 15, 1, 6),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

} // namespace
