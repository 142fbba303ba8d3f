/*
 * Exercises coroutines owned by behaviours: timed and frame waits, nesting, failure and the ways a
 * routine can be stopped. Runner's routines note the frame on which they resume, and the tests
 * start them, step the driver and compare the notes. StartCoroutine runs a routine at once up to
 * its first wait; the rest advances during driver.Step. Frames last 1/60 s, so waits in seconds
 * translate into frame counts.
 */
#include <gtest/gtest.h>

#include "Support/EngineTest.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Time/Time.h"

using namespace EngineTests;
using Engine::GameObject;
using Engine::Routine;

namespace {

class Runner : public Engine::Behaviour {
public:
    std::vector<std::int64_t> resumedAt;
    bool finished = false;

    Routine WaitSeconds(float seconds) {
        co_await Engine::WaitForSeconds(seconds);
        resumedAt.push_back(Engine::Time::frameCount());
        finished = true;
    }
    Routine WaitRealtime(float seconds) {
        co_await Engine::WaitForSecondsRealtime(seconds);
        resumedAt.push_back(Engine::Time::frameCount());
        finished = true;
    }
    // Never ends by itself and adds one entry per frame, so the size of the list tells how many
    // frames it lived.
    Routine Ticker() {
        while (true) {
            co_await Engine::WaitForNextFrame();
            resumedAt.push_back(Engine::Time::frameCount());
        }
    }
    // The log is the test's own vector, passed by pointer, so it must outlive the routine.
    Routine Child(std::vector<std::string>* log) {
        log->push_back("child start");
        co_await Engine::WaitForNextFrame();
        log->push_back("child end");
    }
    Routine Parent(std::vector<std::string>* log) {
        log->push_back("parent start");
        co_await Child(log);
        log->push_back("parent resumed at " + std::to_string(Engine::Time::frameCount()));
    }
    Routine Failing() {
        co_await Engine::WaitForNextFrame();
        throw std::runtime_error("routine failed");
    }
    // The handle does not exist until StartCoroutine returns, so the routine gets its address and
    // reads it only after the first wait, when it has been assigned.
    Routine StopsItself(Engine::Coroutine* self) {
        co_await Engine::WaitForNextFrame();
        // Stopping itself does not cut the running code short: the next line still records its
        // frame. The routine ends at the following wait, so -1 is never stored.
        StopCoroutine(*self);
        resumedAt.push_back(Engine::Time::frameCount());
        co_await Engine::WaitForNextFrame();
        resumedAt.push_back(-1);
    }
};

class RoutineTest : public EngineTest {
protected:
    // The base class is constructed before this initialiser runs, so the driver already exists
    // when the object is created.
    Runner* runner = GameObject::Create("Runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, ZeroSecondWaitStillTakesOneFrame) {
    runner->StartCoroutine(runner->WaitSeconds(0.0f));
    EXPECT_FALSE(runner->finished);
    driver.Step();
    EXPECT_EQ(runner->resumedAt, (std::vector<std::int64_t>{1}));
}

TEST_F(RoutineTest, OneSecondWaitResumesOnTheFirstFrameAtOrPastOneSecond) {
    runner->StartCoroutine(runner->WaitSeconds(1.0f));
    // 59 frames are about 0.983 s, just short of the wait; the 60th reaches one second.
    driver.Step(59);
    EXPECT_FALSE(runner->finished);
    driver.Step();
    EXPECT_EQ(runner->resumedAt, (std::vector<std::int64_t>{60}));
}

TEST_F(RoutineTest, ScaledWaitFreezesWhilePausedRealtimeWaitRunsOn) {
    auto* realtime = GameObject::Create("Realtime")->AddComponent<Runner>();
    runner->StartCoroutine(runner->WaitSeconds(1.0f));
    realtime->StartCoroutine(realtime->WaitRealtime(1.0f));
    // At scale 0 the 120 frames add nothing to scaled time, while the realtime wait ends at frame
    // 60. The scaled wait then needs 60 more frames at normal scale, which gives 180.
    Engine::Time::SetTimeScale(0.0f);
    driver.Step(120);
    EXPECT_FALSE(runner->finished);
    EXPECT_EQ(realtime->resumedAt, (std::vector<std::int64_t>{60}));
    Engine::Time::SetTimeScale(1.0f);
    driver.Step(60);
    EXPECT_EQ(runner->resumedAt, (std::vector<std::int64_t>{180}));
}

TEST_F(RoutineTest, RoutinesStopOnDeactivationAndDestructionButNotOnDisable) {
    runner->StartCoroutine(runner->Ticker());
    driver.Step(2);
    runner->SetEnabled(false);
    driver.Step(2);
    EXPECT_EQ(runner->resumedAt.size(), 4u) << "disabling keeps routines running";

    runner->gameObject().SetActive(false);
    driver.Step(2);
    EXPECT_EQ(runner->resumedAt.size(), 4u);
    runner->gameObject().SetActive(true);
    runner->SetEnabled(true);

    // Deactivation ended the first ticker for good, so a new one is started. One step adds a
    // single entry, making 5; had the old one come back to life there would be 6.
    runner->StartCoroutine(runner->Ticker());
    driver.Step();
    EXPECT_EQ(runner->resumedAt.size(), 5u);
    Engine::Object::Destroy(&runner->gameObject());
    driver.Step();
    EXPECT_EQ(Engine::Runtime::Instance().Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, AwaitingANestedRoutineResumesInTheFrameItEnds) {
    std::vector<std::string> log;
    runner->StartCoroutine(runner->Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    driver.Step();
    // The child's end and the parent's continuation both fall in frame 1, so nesting costs no
    // extra frame.
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent resumed at 1"}));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    runner->StartCoroutine(runner->Failing());
    runner->StartCoroutine(runner->Ticker());
    driver.Step(3);
    EXPECT_TRUE(LogHasError("routine failed"));
    // The failure happens in frame 1, yet the ticker started beside it still runs in all three
    // frames.
    EXPECT_EQ(runner->resumedAt.size(), 3u);
}

TEST_F(RoutineTest, StoppingIsSafeOnStaleHandlesAndFromInside) {
    Engine::Coroutine self = runner->StartCoroutine(runner->StopsItself(&self));
    driver.Step(3);
    EXPECT_EQ(runner->resumedAt, (std::vector<std::int64_t>{1}));
    // By now the handle refers to a finished routine, and the next one never referred to any;
    // stopping either must do nothing.
    runner->StopCoroutine(self);
    runner->StopCoroutine(Engine::Coroutine());
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, SameFrameWaitsResumeInStartOrder) {
    std::vector<int> order;
    struct Probe : Engine::Behaviour {
        Routine Note(std::vector<int>* out, int id) {
            co_await Engine::WaitForSeconds(0.1f);
            out->push_back(id);
        }
    };
    auto* probe = GameObject::Create("P")->AddComponent<Probe>();
    // The ids are out of numeric order, so sorting by id would give a different result from start
    // order.
    for (int id : {3, 1, 2}) {
        probe->StartCoroutine(probe->Note(&order, id));
    }
    // A wait of 0.1 s takes about 6 frames, so ten steps are enough for all three routines.
    driver.Step(10);
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));
}

} // namespace
