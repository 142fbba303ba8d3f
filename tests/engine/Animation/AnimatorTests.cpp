/*
 * Drives an Animator through a small three-state controller and checks which state it is in and
 * which clip events reach the receivers on its object. Time moves in two ways: Advance takes one
 * animator forward by a number of seconds, while driver.Step runs whole engine frames of 1/60 s,
 * in which the time scale and update mode take part. The fixture fills the controller before
 * handing it to the animator, and the tests read the results from the event log, the state info of
 * layer 0 and the captured warnings.
 */
#include "Support/EngineTest.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/IAnimationEventReceiver.h"
#include "engine/Time/Time.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace EngineTests;
using Engine::AnimationEvent;
using Engine::Animator;
using Engine::AnimatorCondition;
using Engine::AnimatorConditionMode;
using Engine::AnimatorController;
using Engine::AnimatorStateTransition;
using Engine::GameObject;
using Type = Engine::AnimatorControllerParameterType;

namespace {

// Sits on the same object as the animator and keeps the received events in arrival order, so that
// a test can compare order and count at once.
class EventLog : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    std::vector<std::string> received;
    bool fail = false;
    void OnAnimationEvent(const AnimationEvent& e) override {
        // An event with an argument is stored as "Attack:strike", one without as plain "Swing". It
        // is stored before the throw below, so a failing receiver still shows what reached it.
        received.push_back(e.functionName + (e.stringParameter.empty() ? "" : ":" + e.stringParameter));
        if (fail) {
            throw std::runtime_error("receiver failed");
        }
    }
};

AnimationEvent Event(float time, std::string name, std::string argument = "") {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(name);
    e.stringParameter = std::move(argument);
    return e;
}

AnimatorStateTransition Transition(std::string from, std::string to, std::vector<AnimatorCondition> conditions) {
    AnimatorStateTransition transition;
    // An empty source name stands for any state. The test for it has to come before the move on
    // the next line, which may leave `from` empty whatever it held.
    transition.fromAnyState = from.empty();
    transition.from = std::move(from);
    transition.to = std::move(to);
    transition.conditions = std::move(conditions);
    return transition;
}

// The members are initialised in the order they are declared: `log` and `animator` need `face` to
// exist, and the constructor body then fills the controller.
class AnimatorTest : public EngineTest {
protected:
    AnimatorController* controller = Engine::CreateObject<AnimatorController>();
    GameObject* face = GameObject::Create("Face");
    EventLog* log = face->AddComponent<EventLog>();
    Animator* animator = face->AddComponent<Animator>();

    AnimatorTest() {
        controller->parameters = {
            {"Attack", Type::Trigger},
            {"Hit", Type::Bool},
            {"MovementState", Type::Int, 0.0f, 0, false},
            {"Speed", Type::Float, 1.5f},
        };
        Engine::AnimatorState idle{"Idle", {"idle", 1.0f, true, {}}};
        // The event at 0.5 s is listed before the one at 0 s on purpose for the tests: they expect
        // "Swing" first, so events must fire by their time and not by their place in the list.
        Engine::AnimatorState attack{"Attack",
                                     {"attack", 1.0f, false, {Event(0.5f, "Attack", "strike"), Event(0.0f, "Swing")}}};
        Engine::AnimatorState move{"Move", {"move", 0.5f, true, {Event(0.25f, "Step")}}};
        controller->states = {idle, attack, move};
        // MovementState 1 leads from Idle to Move, and any other value leads back. The Attack
        // transition can be taken from any state, Attack itself included, so it relies on the
        // trigger being used up.
        controller->transitions = {
            Transition("", "Attack", {{AnimatorConditionMode::If, "Attack"}}),
            Transition("Idle", "Move", {{AnimatorConditionMode::Equals, "MovementState", 1.0f}}),
            Transition("Move", "Idle", {{AnimatorConditionMode::NotEqual, "MovementState", 1.0f}}),
        };
        // This transition has no conditions. The exit time is what holds it back, so Attack plays
        // before it returns to Idle.
        AnimatorStateTransition back = Transition("Attack", "Idle", {});
        back.hasExitTime = true;
        controller->transitions.push_back(back);
        animator->SetRuntimeAnimatorController(controller);
    }

    // Asks about layer 0, the layer these tests use throughout.
    bool Plays(const std::string& state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
    bool Warned(const std::string& fragment) const {
        return driver.LogCapture().Contains(Engine::LogLevel::Warning, fragment);
    }
};

TEST_F(AnimatorTest, ClipEventFiresOncePerPlayWhenItsTimeIsCrossed) {
    animator->Play("Attack");
    animator->Advance(0.25f);
    EXPECT_EQ(log->received, (std::vector<std::string>{"Swing"})) << "an event at 0 fires on the first advance";
    // 0.25 and 0.5 are exact in binary floating point, so the sum really hits the event time. The
    // event must fire on this advance and not again on the next, which starts from 0.5.
    animator->Advance(0.25f); // lands exactly on 0.5
    animator->Advance(0.25f);
    animator->Advance(0.5f); // past the end of a clip that does not loop
    animator->Advance(0.5f);
    EXPECT_EQ(log->received, (std::vector<std::string>{"Swing", "Attack:strike"}));
    // Playing the state anew arms its events again. The single advance of 0.6 s then crosses both
    // 0 and 0.5, and the log must show them in time order.
    animator->Play("Attack");
    animator->Advance(0.6f);
    EXPECT_EQ(log->received, (std::vector<std::string>{"Swing", "Attack:strike", "Swing", "Attack:strike"}));
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventOncePerLoop) {
    animator->SetInteger("MovementState", 1); // else Move leaves at once
    animator->Play("Move");
    // The clip is 0.5 s long with its event at 0.25 s, so 16 steps of 0.125 s make 2 s and cross
    // the event at 0.25, 0.75, 1.25 and 1.75 s.
    for (int i = 0; i < 16; ++i) {
        animator->Advance(0.125f); // four loops of 0.5 s
    }
    EXPECT_EQ(log->received, (std::vector<std::string>(4, "Step")));
    // Goes from 2 s to 3 s and crosses 2.25 and 2.75 s, which brings the count from four to six.
    // Crossings must be counted per loop, not once per call.
    animator->Advance(1.0f); // one long frame crosses two more loops
    EXPECT_EQ(log->received.size(), 6u);
}

TEST_F(AnimatorTest, TriggerTakesOneTransitionAndIsConsumed) {
    driver.Step();
    ASSERT_TRUE(Plays("Idle"));
    animator->SetTrigger("Attack");
    // A trigger reads as true through GetBool while it is pending, and as false once a transition
    // has consumed it.
    EXPECT_TRUE(animator->GetBool("Attack"));
    driver.Step();
    EXPECT_TRUE(Plays("Attack"));
    EXPECT_FALSE(animator->GetBool("Attack"));
    // Ten frames are about 0.167 s of a 1 s clip. Were the trigger still set, the any-state
    // transition could enter Attack again and the time would fall back towards 0.
    driver.Step(10);
    EXPECT_TRUE(Plays("Attack"));
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.15f) << "not restarted";
    // "Swing" lies at time 0, so its count equals the number of times Attack was entered.
    EXPECT_EQ(std::count(log->received.begin(), log->received.end(), "Swing"), 1);
    // With the ten frames before, about 1.17 s have been played, which is past the end of the 1 s
    // clip.
    driver.Step(60);
    EXPECT_TRUE(Plays("Idle")) << "left through the exit time";
}

TEST_F(AnimatorTest, ConditionsOnIntParametersChooseTheState) {
    animator->SetInteger("MovementState", 1);
    driver.Step();
    EXPECT_TRUE(Plays("Move"));
    // 3 fails the Equals 1 condition and meets NotEqual 1, so Move is left on the next frame.
    animator->SetInteger("MovementState", 3);
    driver.Step();
    EXPECT_TRUE(Plays("Idle"));
}

TEST_F(AnimatorTest, ParametersReadBackAndUnknownNamesWarnAndReadAsDefault) {
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f) << "starts at its default";
    animator->SetBool("Hit", true);
    animator->SetInteger("MovementState", 3);
    // The hash overloads must reach the same parameter as the name, so the value is written by
    // hash here and read back by name below.
    animator->SetFloat(Animator::StringToHash("Speed"), 2.0f);
    EXPECT_TRUE(animator->GetBool("Hit"));
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("MovementState")), 3);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.0f);
    EXPECT_EQ(animator->parameterCount(), 4);

    EXPECT_FALSE(animator->GetBool("Missing"));
    EXPECT_TRUE(Warned("parameter 'Missing' does not exist"));
    // Hit was set to true above, yet it reads as 0 here: a parameter of another type is not
    // converted, the default of the requested type comes back.
    EXPECT_EQ(animator->GetInteger("Hit"), 0);
    EXPECT_TRUE(Warned("parameter 'Hit' is not a int"));
    animator->SetTrigger("Nope");
    EXPECT_TRUE(Warned("parameter 'Nope' does not exist"));
    animator->Play("Nowhere");
    EXPECT_TRUE(Warned("state 'Nowhere' could not be found"));
}

TEST_F(AnimatorTest, WithoutAControllerEverythingIsANoOpWithOneWarning) {
    auto* bare = GameObject::Create("Bare")->AddComponent<Animator>();
    bare->SetBool("Hit", true);
    EXPECT_FALSE(bare->GetBool("Hit"));
    bare->SetTrigger("Attack");
    bare->Play("Idle");
    driver.Step(3);
    EXPECT_TRUE(bare->parameters().empty());
    // Five kinds of use, the three frames among them, share one warning. The count covers the
    // whole captured log, so a warning from the fixture's own animator would fail the test too.
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Warning).size(), 1u);
}

TEST_F(AnimatorTest, EveryReceiverGetsTheEventEvenAfterOneFails) {
    log->fail = true;
    // Added after the animator, so receivers must be found even when they join the object later.
    // This one does not fail.
    auto* second = face->AddComponent<EventLog>();
    animator->Play("Attack");
    animator->Advance(0.1f);
    EXPECT_EQ(log->received, (std::vector<std::string>{"Swing"}));
    EXPECT_EQ(second->received, (std::vector<std::string>{"Swing"}));
    // The exception must end up in the log instead of leaving Advance, or the second receiver
    // would miss the event.
    EXPECT_TRUE(LogHasError("receiver failed"));
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhilePaused) {
    // Both animators share one controller asset but keep their own playback time. This one stays
    // on the default update mode as the counterpart.
    auto* paused = GameObject::Create("Paused")->AddComponent<Animator>();
    paused->SetRuntimeAnimatorController(controller);
    animator->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
    Engine::Time::SetTimeScale(0.0f);
    // 30 frames are 0.5 s of unscaled time, half of the 1 s Idle clip. With a time scale of 0 the
    // other animator must stay at exactly 0.
    driver.Step(30);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f);
    EXPECT_EQ(paused->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

} // namespace
