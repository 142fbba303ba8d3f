/*
 * Checks how experience turns into player levels, first on the stats service alone and then inside
 * a running battle. The curve tests feed it exact thresholds and collect the next one after each
 * level. The battle tests send rewards over the event bus and record both the level-up callbacks,
 * with their game time, and the published stats, because the two must agree on level, experience
 * and threshold.
 */
#include "Features/GameLevel/BattleFixture.h"
#include "Support/CaseName.h"
#include "Features/GameLevel/Services/InGameStatsService.h"

#include <gtest/gtest.h>
#include <vector>

using namespace GameLevelTests;
using Data::WaveType;
using Services::InGameStatsService;

namespace {

struct CurveCase {
    const char* name;
    float base;
    float multiplier;
    // The length of this list also sets how many levels the test climbs.
    std::vector<float> thresholds; // at player levels 1, 2, ...
};

class ExperienceCurveTest : public GameTests::GameTest, public ::testing::WithParamInterface<CurveCase> {};

// Each reward of exactly the threshold raises one level; the thresholds follow the curve in
// single precision (in double, 10 x 1.1 x 2 would round up to 23).
TEST_P(ExperienceCurveTest, ThresholdsFollowTheCurveInSinglePrecision) {
    const CurveCase curve = GetParam();
    auto* settings = Engine::CreateObject<Data::LevelSettings>();
    settings->SetExperienceCurve(curve.base, curve.multiplier);
    auto* stats = Engine::GameObject::Create("Stats")->AddComponent<InGameStatsService>();
    stats->InitializeStats(*settings);
    EXPECT_EQ(stats->PlayerExperienceToNextLevel(), 0.0f);

    std::vector<float> thresholds;
    // A gain of zero is enough here: 0 reaches the threshold of 0, and the player moves to level
    // 1, where the curve begins.
    stats->AddExperience(0.0f); // level 0 has no threshold
    for (std::size_t level = 1; level <= curve.thresholds.size(); ++level) {
        ASSERT_EQ(stats->PlayerLevel(), static_cast<int>(level));
        thresholds.push_back(stats->PlayerExperienceToNextLevel());
        // The amount equals the threshold, so a level is gained by reaching it, not by exceeding
        // it. A comparison that demanded more would fail the level check on the next pass.
        stats->AddExperience(stats->PlayerExperienceToNextLevel());
    }
    EXPECT_EQ(thresholds, curve.thresholds);
}

// Level 1 needs the base alone. From level 2 on the values equal base x multiplier x level,
// rounded up: 15 x 1.15 x 2 = 34.5 gives 35, and 15 x 1.15 x 3 = 51.75 gives 52.
INSTANTIATE_TEST_SUITE_P(Cases, ExperienceCurveTest,
                         ::testing::Values(CurveCase{"ShippedCurve", 15.0f, 1.15f, {15, 35, 52, 69, 87, 104, 121, 138, 156, 173}},
                                           CurveCase{"RoundsInSinglePrecision", 10.0f, 1.1f, {10, 22, 33, 44}}),
                         GameTests::CaseName{});

class InGameStatsServiceTest : public BattleFixture {
  protected:
    InGameStatsService* stats = level->InGameStatsService().Get();
    std::vector<int> levelUps;
    std::vector<double> levelUpTimes;
    std::vector<GlobalEvents::InGameStatsUpdatedEvent> published;
    Core::Services::Events::Subscription statsUpdated;

    InGameStatsServiceTest() {
        // Level and time are stored side by side, so the same index in both lists belongs to one
        // level-up.
        stats->LevelUp.Add([this](Data::LevelSettings&, int playerLevel) {
            levelUps.push_back(playerLevel);
            levelUpTimes.push_back(Engine::Time::timeAsDouble());
        });
        statsUpdated = bus->Subscribe<GlobalEvents::InGameStatsUpdatedEvent>(
            [this](GlobalEvents::InGameStatsUpdatedEvent& event) { published.push_back(event); });
    }
    void StartLongBattle() { Start({Wave(WaveType::Default, 100.0f, {Bots(1, 1000.0f)})}); }
    void Reward(float amount) { bus->Publish(GlobalEvents::AddExperienceRewardEvent(amount)); }
    void ExpectLastPublished(int level, float experience, float threshold) const {
        ASSERT_FALSE(published.empty());
        EXPECT_EQ(published.back().Level(), level);
        EXPECT_EQ(published.back().Experience(), experience);
        EXPECT_EQ(published.back().ExperienceToNextLevel(), threshold);
    }
};

TEST_F(InGameStatsServiceTest, FirstLevelUpComesAtExactlyTwoSecondsOfGameTime) {
    EXPECT_EQ(stats->PlayerLevel(), 1) << "before the battle, as the display first reads it";
    StartLongBattle();
    // The start of the battle publishes level 0, although the service reported level 1 before it.
    ExpectLastPublished(0, 0.0f, 0.0f);

    driver.RunUntil([this] { return !levelUps.empty(); }, 600);

    ASSERT_EQ(levelUps, std::vector<int>{1});
    EXPECT_NEAR(levelUpTimes[0], 2.0, 1e-6);
    ExpectLastPublished(1, 0.0f, 15.0f);
    // Running on shows that the delayed start raises its level once and does not repeat.
    driver.RunForSeconds(3.0);
    EXPECT_EQ(levelUps.size(), 1u);
}

// At level 0 the threshold is 0, so any reward before the start delay raises level 1 at once;
// the start then sets level 1 again and keeps what was gathered since.
TEST_F(InGameStatsServiceTest, RewardBeforeTheStartDelayLevelsUpAtOnceAndTheStartKeepsTheExperience) {
    StartLongBattle();
    driver.RunForSeconds(0.5);
    // The first reward lifts level 0 to 1 with nothing gathered. The second then counts towards
    // the threshold of 15, so 5 remains when the start raises level 1 a second time.
    Reward(0.0f);
    Reward(5.0f);
    driver.RunUntil([this] { return levelUps.size() == 2; }, 600);

    EXPECT_EQ(levelUps, (std::vector<int>{1, 1}));
    EXPECT_NEAR(levelUpTimes[1], 2.0, 1e-6);
    ExpectLastPublished(1, 5.0f, 15.0f);
}

// A gain raises one level at most and what lies beyond the threshold is dropped.
TEST_F(InGameStatsServiceTest, OverflowIsDroppedAndOneGainRaisesOneLevel) {
    StartLongBattle();
    driver.RunForSeconds(2.1);
    Reward(14.0f);
    // 14 + 10 = 24 passes the threshold of 15; the 9 beyond it are lost, and level 2 starts at 0
    // of 35.
    Reward(10.0f);
    EXPECT_EQ(stats->PlayerLevel(), 2);
    ExpectLastPublished(2, 0.0f, 35.0f);

    // The hot key grants enough to pass 35 from zero, and again one level is gained with nothing
    // carried over.
    bus->Publish(GlobalEvents::HotKeyEvents::AddExperienceRewardHotKeyPressedEvent{});
    EXPECT_EQ(levelUps, (std::vector<int>{1, 2, 3}));
    ExpectLastPublished(3, 0.0f, 52.0f);
}

} // namespace
