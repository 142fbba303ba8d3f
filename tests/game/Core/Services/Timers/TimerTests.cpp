/*
 * Checks timers on two levels: Timer and RepeatingTimer advanced by hand through Tick, then
 * one-shot timers that a TimedBehaviour component advances as the driver steps frames. A plain
 * timer only reports that it has elapsed; taking it off the active list and resetting it is the
 * component's work. The frame-driven tests share one ticker and one run counter from the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/Services/Timers/RepeatingTimer.h"
#include "Core/Services/Timers/TimedBehaviour.h"
#include "Core/Services/Timers/Timer.h"
#include "Support/GameTest.h"
#include "engine/Time/Time.h"

using Core::Services::Timers::RepeatingTimer;
using Core::Services::Timers::TimedBehaviour;
using Core::Services::Timers::Timer;

namespace {

// Adds nothing of its own, so the tests see the behaviour of the base class alone.
class Ticker final : public TimedBehaviour {};

class TimedBehaviourTest : public GameTests::GameTest {
  protected:
    Ticker* ticker = Engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
    int runs = 0;

    // The callback captures the fixture and counts into the shared counter, so runs of several
    // timers made here add up.
    std::shared_ptr<Timer> OneShot(float seconds) {
        return std::make_shared<Timer>(seconds, [this] { ++runs; });
    }
};

TEST(Timer, NonPositiveDurationBecomesATenthOfASecond) {
    for (const float duration : {0.0f, -1.0f}) {
        Timer timer(duration, nullptr);
        EXPECT_EQ(timer.Duration(), 0.1f) << duration;
        // Moves the duration away from 0.1 first, so the next check can't pass on the value left
        // by the constructor.
        timer.SetTime(2.0f);
        timer.SetTime(duration);
        EXPECT_EQ(timer.Duration(), 0.1f) << duration;
    }
}

TEST(Timer, ElapsedTimerElapsesAgainUntilReset) {
    int runs = 0;
    Timer timer(1.0f, [&runs] { ++runs; });
    EXPECT_FALSE(timer.Tick(0.5f));
    EXPECT_TRUE(timer.Tick(0.5f));
    // The timer stands at its full duration until Reset, so even a tick of zero seconds elapses
    // again and runs the callback a second time.
    EXPECT_TRUE(timer.Tick(0.0f));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(timer.normalizedProgress(), 1.0f);
    timer.Reset();
    EXPECT_FALSE(timer.Tick(0.1f));
}

TEST(Timer, EmptyCallbackIsSkipped) {
    Timer timer(1.0f, nullptr);
    EXPECT_TRUE(timer.Tick(2.0f));
    timer.FireEvent();
}

TEST(RepeatingTimer, RunsEachTimeTheDurationIsReachedAndNeverReportsElapsed) {
    int runs = 0;
    RepeatingTimer timer(1.0f, [&runs] { ++runs; });
    std::vector<int> runsAfterTick;
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(timer.Tick(0.6f));
        runsAfterTick.push_back(runs);
    }
    EXPECT_EQ(runsAfterTick, (std::vector<int>{0, 1, 1, 2}));
    // The run counts alone can't show this: carrying the excess over would give 0.6, 1.2, 0.8, 1.4
    // and the same counts, but would leave 0.4 here.
    EXPECT_EQ(timer.CurrentTime(), 0.0f) << "the excess is dropped";
}

TEST_F(TimedBehaviourTest, OneShotTimerRunsOnceThenLeavesWithProgressZero) {
    auto timer = OneShot(1.0f);
    ticker->StartTimer(timer);
    int frames = 0;
    // The limit of 80 ends the loop if the timer never leaves the list. Checking the counter
    // before the step shows that the callback doesn't run in an earlier frame than the one that
    // retires the timer.
    for (; frames < 80 && ticker->IsTimerActive(timer); ++frames) {
        EXPECT_EQ(runs, 0);
        driver.Step();
    }
    // Adding up 1/60 in floating point can reach one second a frame early or late, hence the
    // tolerance of one.
    EXPECT_NEAR(frames, 60, 1) << "one second of 1/60 s frames";
    driver.Step(5);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(ticker->IsTimerActive(timer));
    EXPECT_EQ(timer->normalizedProgress(), 0.0f);
}

TEST_F(TimedBehaviourTest, PausedTimerKeepsItsProgressAndNothingAdvancesWhileTimeIsStopped) {
    auto timer = OneShot(1.0f);
    ticker->StartTimer(timer);
    driver.RunForSeconds(0.3);
    const float progress = timer->normalizedProgress();
    EXPECT_GT(progress, 0.0f);
    ticker->PauseTimer(timer);
    driver.Step(10);
    EXPECT_EQ(timer->normalizedProgress(), progress);

    // Starting a paused timer again resumes it from the progress it had instead of from zero.
    ticker->StartTimer(timer);
    Engine::Time::SetTimeScale(0.0f);
    driver.Step(10);
    EXPECT_EQ(timer->normalizedProgress(), progress) << "scaled time stands still";
    EXPECT_TRUE(ticker->IsTimerActive(timer));
}

TEST_F(TimedBehaviourTest, StartingAnActiveTimerWarnsOnceAndKeepsOneEntry) {
    auto timer = OneShot(0.05f);
    ticker->StartTimer(timer);
    ticker->StartTimer(timer);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "Timer already exists!"));
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Warning).size(), 1u);
    // 0.05 s is about three frames, so ten leave ample time for a duplicate entry to show itself.
    driver.Step(10);
    EXPECT_EQ(runs, 1) << "a second entry would have run it again";
}

TEST_F(TimedBehaviourTest, StopResetsProgressEvenForAnInactiveTimer) {
    auto timer = OneShot(1.0f);
    // Ticked by hand and never started, so the timer has progress without being on the active
    // list.
    timer->Tick(0.5f);
    ticker->StopTimer(timer);
    EXPECT_EQ(timer->normalizedProgress(), 0.0f);
    ticker->StopTimer(nullptr);
    ticker->StartTimer(nullptr);
    EXPECT_FALSE(ticker->IsTimerActive(nullptr));
}

// Sound handling of callbacks that change the list during the sweep: the elapsed timer is the
// one retired, and a timer stopped by a callback is not ticked afterwards.
TEST_F(TimedBehaviourTest, CallbackThatChangesTheActiveListRetiresTheRightTimer) {
    auto other = OneShot(100.0f);
    auto restarted = std::make_shared<Timer>(100.0f, nullptr);
    std::shared_ptr<Timer> trigger;
    // The 0.01 s is shorter than one frame, so this elapses in the first step. Stopping the
    // earlier entry moves this timer down one place and the newly started one takes its old place;
    // a sweep that removed by a remembered index would retire the wrong one.
    trigger = std::make_shared<Timer>(0.01f, [this, &other, &restarted] {
        ticker->StopTimer(other);
        ticker->StartTimer(restarted);
    });
    ticker->StartTimer(other);
    ticker->StartTimer(trigger);
    driver.Step();

    EXPECT_FALSE(ticker->IsTimerActive(trigger));
    EXPECT_FALSE(ticker->IsTimerActive(other));
    EXPECT_EQ(other->CurrentTime(), 0.0f);
    EXPECT_TRUE(ticker->IsTimerActive(restarted));
}

} // namespace
