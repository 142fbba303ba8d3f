/*
 * Drives sequences frame by frame and checks where their steps stand and when their callbacks
 * fire. A test builds a sequence from linear tweens on the fixture's floats, advances the driver
 * by a number of frames and compares the floats with the share of time that has passed. The
 * arithmetic relies on 60 frames to the second, so a step of 0.5 seconds takes 30 frames.
 * Callbacks leave their name and frame number in a journal, which shows both order and timing.
 */
#include "Support/EngineTest.h"
#include "engine/Animation/Tweens/Sequence.h"
#include "engine/Animation/Tweens/Tweens.h"
#include "engine/Time/Time.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace EngineTests;
using Engine::Ease;
using Engine::Sequence;
using Engine::Tween;
namespace Tweens = Engine::Tweens;

namespace {

class SequenceTest : public EngineTest {
protected:
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    std::vector<std::string> journal;

    // Captures the target by reference, so the float has to outlive the tween; the fixture's
    // members do. The linear ease makes the value equal to the elapsed fraction, which keeps the
    // expected numbers simple.
    Tween To(float& target, float to, float duration) {
        return Tweens::To<float>([&target] { return target; }, [&target](float v) { target = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
    void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(Engine::Time::frameCount())); }
};

TEST_F(SequenceTest, AppendedStepsRunInTurnJoinedOnesTogetherCallbacksAtTheirTime) {
    Sequence sequence = Sequence::Create();
    sequence.Append(To(a, 1.0f, 0.5f))
        .Join(To(b, 1.0f, 0.5f))
        .AppendCallback([this] { Note("middle"); })
        .Append(To(c, 1.0f, 0.5f))
        .AppendCallback([this] { Note("end"); });
    sequence.OnComplete([this] { Note("complete"); });
    // The joined step shares the time of the first one, so 0.5 + 0.5 seconds and not 1.5.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);

    driver.Step(15);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_EQ(c, 0.0f);
    // Frame 45 is 0.75 seconds in: the first pair is done and the last step is 0.25 of its 0.5
    // seconds along.
    driver.Step(30);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    driver.Step(15);
    EXPECT_EQ(c, 1.0f);
    // Both final notes fall on frame 60, with the last appended callback ahead of the sequence's
    // own completion.
    EXPECT_EQ(journal, (std::vector<std::string>{"middle@30", "end@60", "complete@60"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, LaterStepStartsFromTheValueTheEarlierOneLeft) {
    // Fade in, hold, fade out on one value: the way a floating number shows.
    Sequence sequence = Sequence::Create();
    sequence.Append(To(a, 1.0f, 0.25f)).AppendInterval(0.5f).Append(To(a, 0.0f, 0.25f));
    driver.Step(30);
    EXPECT_EQ(a, 1.0f);
    // Frame 52. The fade out begins at frame 45, after 15 frames of fading in and 30 of holding,
    // so 7 of its 15 frames have passed.
    driver.Step(22);
    EXPECT_NEAR(a, 1.0f - 7.0f / 15.0f, 1e-4f);
    driver.Step(8);
    EXPECT_EQ(a, 0.0f);
}

TEST_F(SequenceTest, EmptySequenceCompletesOnItsNextUpdate) {
    bool completed = false;
    Sequence sequence = Sequence::Create();
    sequence.OnComplete([&] { completed = true; });
    EXPECT_FALSE(completed);
    driver.Step();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(SequenceTest, KillCompleteRunsEveryStepToItsEnd) {
    Sequence sequence = Sequence::Create();
    sequence.Append(To(a, 1.0f, 1.0f)).AppendCallback([this] { Note("callback"); }).Append(To(b, 2.0f, 1.0f));
    driver.Step();
    // After one frame the second step has not begun, yet killing with completion must still carry
    // it to 2 and fire the callback between the steps, within the current frame 1.
    sequence.Kill(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"callback@1"}));
}

TEST_F(SequenceTest, RestartLoopRewindsTheSteps) {
    Sequence sequence = Sequence::Create();
    sequence.Append(To(a, 1.0f, 0.25f)).Append(To(b, 1.0f, 0.25f));
    sequence.SetLoops(2);
    driver.Step(29);
    EXPECT_NEAR(b, 14.0f / 15.0f, 1e-4f);
    // A loop lasts 30 frames, so frame 36 is 6 frames into the second one: 6 / 15 = 0.4 for the
    // first step.
    driver.Step(7);
    EXPECT_NEAR(a, 0.4f, 1e-4f);
    EXPECT_EQ(b, 0.0f) << "rewound to its start for the second loop";
    driver.Step(24);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, StepOnADestroyedTargetIsSkippedQuietly) {
    auto* object = Engine::GameObject::Create("Part");
    bool moved = false;
    Sequence sequence = Sequence::Create();
    sequence.Append(To(a, 1.0f, 0.5f)).Append(Tweens::Move(object->transform(), {1, 0, 0}, 0.5f).OnUpdate([&] {
        moved = true;
    }));
    driver.Step();
    Engine::Object::Destroy(object);
    // Enough frames for the whole sequence: the dead step keeps its place in time but must not
    // stop the sequence from completing.
    driver.Step(60);
    EXPECT_FALSE(moved);
    EXPECT_EQ(a, 1.0f);
    EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(SequenceTest, TweenInsideASequenceCannotBeKilledOnItsOwn) {
    Tween step = To(a, 1.0f, 0.5f);
    Sequence sequence = Sequence::Create();
    sequence.Append(step);
    // The sequence owns the step's progress now, so this call only logs a warning and the value
    // still reaches its end.
    step.Kill();
    driver.Step(30);
    EXPECT_EQ(a, 1.0f);
    EXPECT_TRUE(driver.LogCapture().Contains(Engine::LogLevel::Warning, "inside a sequence"));
}

} // namespace
