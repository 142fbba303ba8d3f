/*
 * Checks the timing of waves, where bots are placed and which of them hold back the win. A test
 * describes its waves, starts the level and runs simulated frames, while the fixture collects
 * announcements, their times and the wins. Waves follow one another by duration, whether their
 * bots are alive or not; the win needs the last wave to be over and no tracked bot to be left.
 * Changes to the areas take effect through a new Assemble, which has to come before Start.
 */
#include "Features/GameLevel/BattleFixture.h"
#include "Support/CaseName.h"
#include "engine/Runtime/Runtime.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace GameLevelTests;
using Data::WaveType;
using Features::Bots::Shared::Team;

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
// Absorbs the rounding of summed frame times, yet is far smaller than a frame of about 0.0167 s,
// so an event one frame early or late still fails.
constexpr float TimeTolerance = 1e-4f;

class SpawnBotsServiceTest : public BattleFixture {};

TEST_F(SpawnBotsServiceTest, NextWaveStartsWhenTheLastRanOutAndTheWinWaitsForEveryWave) {
    // Bots die the moment they appear, so only the waves' time holds the win back.
    spawner->WaveBotSpawned.Add([](ABot& bot, int) { static_cast<TestBot&>(bot).Kill(); });
    Start({Wave(WaveType::Default, 10.0f, {Bots(2, 1.0f)}), Wave(WaveType::WaveBoss, 20.0f, {Bots(2, 1.0f)})});

    // The limit of 2400 frames is 40 s, which leaves room beyond the expected 30 s but ends the
    // run if no win comes.
    driver.RunUntil([&] { return wins > 0; }, 40 * 60);

    ASSERT_EQ(announced.size(), 2u);
    EXPECT_NEAR(announcedAt[0], 0.0f, TimeTolerance);
    EXPECT_NEAR(announcedAt[1], 10.0f, TimeTolerance);
    EXPECT_EQ(announced[1].WaveType(), WaveType::WaveBoss);
    EXPECT_EQ(wins, 1);
    // The waves last 10 + 20 = 30 s, and the win follows on the next frame.
    EXPECT_NEAR(wonAt, 30.0f + FrameSeconds, TimeTolerance);
}

TEST_F(SpawnBotsServiceTest, TimerCountsFromTheFullDurationDownToExactlyZero) {
    std::vector<float> timeLeft;
    // Subscribed before the start, because the first value, the full 2 s, is published in the
    // starting frame.
    const auto timer = bus->Subscribe<GlobalEvents::WaveTimerUpdatedEvent>(
        [&](GlobalEvents::WaveTimerUpdatedEvent& event) { timeLeft.push_back(event.TimeLeft()); });
    Start({Wave(WaveType::Default, 2.0f, {Bots(1, 1.0f)})});

    // Runs a second longer than the wave, so any timer event after zero would raise the count
    // above 1 + 2 * 60 = 121.
    driver.RunForSeconds(3.0);

    ASSERT_EQ(timeLeft.size(), 121u); // the starting frame and then one per frame for 2 s
    EXPECT_EQ(timeLeft.front(), 2.0f);
    EXPECT_EQ(timeLeft.back(), 0.0f);
    // Together with the exact zero above, this shows that zero is reported once and not repeated.
    EXPECT_GT(timeLeft[timeLeft.size() - 2], 0.0f);
    // Read backwards the values must not fall, which means that the time left never rises from one
    // event to the next.
    EXPECT_TRUE(std::is_sorted(timeLeft.rbegin(), timeLeft.rend()));
}

TEST_F(SpawnBotsServiceTest, EmptyWavesAreCountedButNeverAnnouncedAndTakeNoTime) {
    Start({Wave(WaveType::Default, 5.0f, {}), Wave(WaveType::WaveBoss, 1.0f, {Bots(1, 0.5f)}),
           Wave(WaveType::Default, 5.0f, {}), Wave(WaveType::LevelBoss, 1.0f, {Bots(1, 0.5f)})});

    driver.RunForSeconds(3.0);

    ASSERT_EQ(announced.size(), 2u);
    // Indexes count the empty waves too, so the announced ones are 1 and 3 out of 4.
    EXPECT_EQ(announced[0].WaveIndex(), 1);
    EXPECT_EQ(announced[1].WaveIndex(), 3);
    EXPECT_EQ(announced[0].WaveType(), WaveType::WaveBoss);
    EXPECT_EQ(announced[1].WaveType(), WaveType::LevelBoss);
    EXPECT_EQ(announced[1].TotalWaves(), 4);
    EXPECT_EQ(announced[1].ShowTitleDuration(), 5.0f);
    // The second announcement comes when the first boss wave's 1 s is over; the 5 s of the empty
    // wave between them are not waited for.
    EXPECT_NEAR(announcedAt[1], 1.0f, TimeTolerance);
}

TEST_F(SpawnBotsServiceTest, LevelOfOnlyEmptyWavesIsWonOneFrameAfterTheStart) {
    Start({Wave(WaveType::Default, 5.0f, {}), Wave(WaveType::LevelBoss, 5.0f, {})});
    // The win must not happen inside Start itself; it takes a frame.
    EXPECT_EQ(wins, 0);

    driver.Step(1);

    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(announced.empty());
}

TEST_F(SpawnBotsServiceTest, WinNeedsTheLastWaveOverAndEveryTrackedBotGone) {
    Start({Wave(WaveType::Default, 2.0f, {Bots(2, 0.5f)}), Wave(WaveType::Default, 2.0f, {Bots(1, 0.5f)})});
    // The first wave's two bots are due at 0.5 and 1 s, so both exist by now and can be killed.
    driver.RunForSeconds(1.5);
    KillAll(); // no enemy left, but a wave is still to come
    // This reaches 4.5 s, past both waves, but the second wave's bot, due at 2.5 s, is still alive
    // and holds the win back.
    driver.RunForSeconds(3.0);
    EXPECT_EQ(wins, 0);

    // A bot asked for by another part (a shell that releases bots) is tracked too.
    bus->Publish(GlobalEvents::SpawnBotRequestedEvent({0.0f, 0.0f, 5.0f}, botPrefab, Team::BotTeam_1));
    const std::vector<TestBot*> bots = SpawnedBots();
    // Killed bots stay in this list: two from the first wave, one from the second and the
    // requested one.
    ASSERT_EQ(bots.size(), 4u);
    bots[2]->Kill();
    EXPECT_EQ(wins, 0);
    // The win comes within the last bot's death, with no frame in between. Killing that bot again
    // must not win twice.
    bots[3]->Kill();
    EXPECT_EQ(wins, 1);
    bots[3]->Kill();
    EXPECT_EQ(wins, 1);
}

TEST_F(SpawnBotsServiceTest, PlayerTeamBotsAreNotTrackedAndDoNotHoldTheWinBack) {
    playerTeamArea = Area("PlayerTeam", {0.0f, 0.0f, -6.0f}, {2.0f, 1.0f, 1.0f});
    // Hands the new area to the level, which was assembled without it.
    Assemble();
    gameSettings->SetPlayerTeamSettings({Data::PlayerTeamSettings(botPrefab, 2)});
    // The wave's item asks for zero bots, so no tracked bot can influence the result.
    Start({Wave(WaveType::Default, 2.0f, {Bots(0, 1.0f)})});
    driver.Step(1);

    bus->Publish(GlobalEvents::SpawnOurTeamButtonClickedEvent{});
    driver.RunForSeconds(3.0);

    // Looks through all objects in the runtime, because the spawner's own list must not contain
    // these bots. Both are still there when the level is won.
    EXPECT_EQ(Engine::Runtime::Instance().FindObjectsOfType<TestBot>().size(), 2u);
    EXPECT_TRUE(spawner->SpawnedBots().empty());
    EXPECT_EQ(wins, 1);
}

TEST_F(SpawnBotsServiceTest, BotsAppearInASpawnAreaAndHeadForTheDestinationArea) {
    // The eight bots are due within 0.8 s, so they are all placed when the run stops at 2 s.
    Start({Wave(WaveType::Default, 10.0f, {Bots(8, 0.1f)})});
    driver.RunForSeconds(2.0);

    const std::vector<TestBot*> bots = SpawnedBots();
    ASSERT_EQ(bots.size(), 8u);
    std::vector<int> perArea(spawnAreas.size(), 0);
    for (TestBot* bot : bots) {
        const Engine::Vector3 position = bot->transform().position();
        for (std::size_t i = 0; i < spawnAreas.size(); ++i) {
            perArea[i] += spawnAreas[i]->bounds().Contains(position) ? 1 : 0;
        }
        Engine::Vector3 destination;
        ASSERT_TRUE(bot->TryGetDestination(destination));
        EXPECT_TRUE(destinationArea->bounds().Contains(destination));
        // Destinations vary only across the area; the height is exactly that of its centre.
        EXPECT_EQ(destination.y, destinationArea->bounds().center.y);
        EXPECT_EQ(bot->transform().parent(), &levelObject->transform());
    }
    // A bot outside both areas would bring the sum below 8.
    EXPECT_EQ(perArea[0] + perArea[1], 8);
    EXPECT_GT(perArea[0], 0);
    EXPECT_GT(perArea[1], 0);
}

TEST_F(SpawnBotsServiceTest, AbsentTemplatesAndAreasAreSkippedWithAWarning) {
    // The null comes first and the real areas stay behind it, so bots can still be placed.
    spawnAreas.insert(spawnAreas.begin(), nullptr);
    Assemble();
    // The item without a template must not delay the next one. If its three waits of 0.5 s came
    // first, the second real bot would be due at 2.5 s, after the run has ended.
    Start({Wave(WaveType::Default, 3.0f, {Data::WaveItemSettings({}, 3, 0.5f), Bots(2, 0.5f)})});

    driver.RunForSeconds(2.0);

    EXPECT_EQ(SpawnedBots().size(), 2u);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "without a bot template"));
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "absent spawn area"));
}

TEST_F(SpawnBotsServiceTest, WithoutSpawnAreasNoBotAppearsAndTheLevelIsStillWon) {
    spawnAreas.clear();
    Assemble();
    Start({Wave(WaveType::Default, 1.0f, {Bots(2, 0.25f)})});

    driver.RunForSeconds(1.5);

    EXPECT_TRUE(spawner->SpawnedBots().empty());
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "no spawn area"));
    // The wave uses up its time even though nothing can be placed, so the level does not get
    // stuck.
    EXPECT_EQ(wins, 1);
}

struct SpawnCountCase {
    const char* name;
    int count;
    float delay;
    float waveDuration;
    // A bot is due after each full delay, the first one included, as long as the wave still runs.
    int expected;
};

class WaveSpawnCountTest : public BattleFixture, public ::testing::WithParamInterface<SpawnCountCase> {};

TEST_P(WaveSpawnCountTest, OnlyBotsDueWithinTheWavesTimeAppear) {
    const SpawnCountCase spawnCase = GetParam();
    int placedByFirstWave = 0;
    spawner->WaveBotSpawned.Add([&](ABot&, int wave) { placedByFirstWave += wave == 0 ? 1 : 0; });
    // A long, botless second wave leaves time for any late spawn to show.
    Start({Wave(WaveType::Default, spawnCase.waveDuration, {Bots(spawnCase.count, spawnCase.delay)}),
           Wave(WaveType::Default, 30.0f, {Bots(0, 1.0f)})});

    // Stops 20 s into the second wave, which lasts 30 s. The two surplus bots of the first case
    // would be due at 12 and 15 s, so they would show up if they were merely late.
    driver.RunForSeconds(spawnCase.waveDuration + 20.0);

    EXPECT_EQ(placedByFirstWave, spawnCase.expected);
    // The total is compared as well, so a late bot credited to the second wave is also noticed.
    EXPECT_EQ(static_cast<int>(spawner->SpawnedBots().size()), spawnCase.expected);
}

// With five bots 3 s apart in 10 s, those at 3, 6 and 9 s appear. A negative count acts like zero.
INSTANTIATE_TEST_SUITE_P(Cases, WaveSpawnCountTest,
                         ::testing::Values(SpawnCountCase{"MoreBotsThanTime", 5, 3.0f, 10.0f, 3},
                                           SpawnCountCase{"AllInTime", 2, 3.0f, 10.0f, 2},
                                           SpawnCountCase{"NoBots", 0, 1.0f, 5.0f, 0},
                                           SpawnCountCase{"NegativeCount", -2, 1.0f, 5.0f, 0}),
                         GameTests::CaseName{});

} // namespace

namespace {

TEST_F(SpawnBotsServiceTest, DebugSpawnKeyPlacesTheListedBotOnlyForAnIndexInsideTheList) {
    gameSettings->SetBotPrefabsForDebug({botPrefab});
    Start({Wave(WaveType::Default, 5.0f, {Bots(0, 1.0f)})});
    driver.Step(1);

    // The list has one entry, so -1 and 1 lie just outside it. The valid index comes last, which
    // shows that the rejected ones do not block a later spawn.
    for (int index : {-1, 1, 0}) {
        bus->Publish(GlobalEvents::HotKeyEvents::SpawnBotHotKeyPressedEvent(index));
    }

    const std::vector<TestBot*> bots = SpawnedBots();
    ASSERT_EQ(bots.size(), 1u);
    Engine::Vector3 destination;
    EXPECT_TRUE(bots[0]->TryGetDestination(destination));
}

} // namespace
