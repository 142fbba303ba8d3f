/*
 * Checks the clock and the fixed-step loop. Step advances by 1/60 s per frame, while Frame takes a
 * chosen length.
 */
#include <gtest/gtest.h>

#include "Support/EngineTest.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Time/Time.h"

using namespace EngineTests;
using Engine::Time;

namespace {

class FixedCounter : public Engine::Behaviour {
public:
    int fixedSteps = 0;
    std::vector<float> fixedDeltas;
    // While fixed steps run, deltaTime reports the fixed step of 0.02 s instead of the frame's
    // length.
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDeltas.push_back(Time::deltaTime());
    }
};

using FrameTest = EngineTest;

TEST_F(FrameTest, TimeIsStampedPerFrameAndPausedByTimeScale) {
    driver.Step(60);
    EXPECT_NEAR(Time::timeAsDouble(), 1.0, 1e-9);
    EXPECT_EQ(Time::frameCount(), 60);
    Time::SetTimeScale(0.0f);
    driver.Step(30);
    EXPECT_NEAR(Time::timeAsDouble(), 1.0, 1e-9);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::unscaledTimeAsDouble(), 1.5, 1e-9);
}

TEST_F(FrameTest, FixedStepsFollowScaledTimeAndStopWhilePaused) {
    auto* counter = Engine::GameObject::Create("F")->AddComponent<FixedCounter>();
    driver.Step(); // Start
    // Together with the step before, 60 frames make 1 s, and 1 / 0.02 = 50 fixed steps.
    driver.Step(59);
    EXPECT_EQ(counter->fixedSteps, 50);
    EXPECT_FLOAT_EQ(counter->fixedDeltas.front(), 0.02f);
    Time::SetTimeScale(0.0f);
    driver.Step(10);
    EXPECT_EQ(counter->fixedSteps, 50);
}

TEST_F(FrameTest, LongFramesAreCappedByTheMaximumDelta) {
    // Step's frames are too short to reach the cap. Only the scaled delta is capped; the unscaled
    // one keeps all 5 s.
    Engine::Runtime::Instance().Frame(5.0);
    EXPECT_NEAR(Time::deltaTime(), Time::maximumDeltaTime(), 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 5.0f, 1e-6);
}

} // namespace
