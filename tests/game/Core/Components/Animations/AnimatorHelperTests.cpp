/*
 * Tests a helper that sits beside an animator, passes parameter writes to it and hands named
 * animation events to subscribed actions. The fixture's controller has one parameter of each kind
 * and two states, with the Attack trigger leading from any state to a clip that raises Strike.
 * Where a call has no visible effect, the captured log is the evidence: the animator's warnings
 * reveal reads and writes, and info lines reveal unhandled events. Transitions, delayed writes and
 * destruction take effect over frames, so those tests step the driver before they look.
 */
#include "Core/Components/Animations/Impl/AnimatorHelper.h"
#include "Support/GameTest.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Objects/GameObject.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Core::Components::Animations::Impl::AnimatorHelper;
using Engine::Animator;
using Engine::AnimatorController;
using Type = Engine::AnimatorControllerParameterType;

// Counts the calls of its member handler, so a bound handler has an identity.
struct Counter {
    int calls = 0;
    void Count() { ++calls; }
};

// The event names the helper's common entry function and carries, as its string parameter, the
// name under which actions subscribe.
Engine::AnimationEvent ClipEvent(const std::string& eventName) {
    Engine::AnimationEvent e;
    e.functionName = AnimatorHelper::kEventFunction;
    e.stringParameter = eventName;
    return e;
}

class AnimatorHelperTest : public GameTests::GameTest {
  protected:
    // Members are initialised from top to bottom, so `face` has to be declared before the two
    // components added to it.
    AnimatorController* controller = Engine::CreateObject<AnimatorController>();
    Engine::GameObject* face = Engine::GameObject::Create("Face");
    Animator* animator = face->AddComponent<Animator>();
    AnimatorHelper* helper = face->AddComponent<AnimatorHelper>();

    AnimatorHelperTest() {
        controller->parameters = {
            {"Attack", Type::Trigger},
            {"Happy", Type::Bool},
            {"Mood", Type::Int},
            {"Speed", Type::Float, 1.5f},
        };
        Engine::AnimatorState idle{"Idle", {"idle", 1.0f, true, {}}};
        Engine::AnimatorState attack{"Attack", {"attack", 1.0f, false, {ClipEvent("Strike")}}};
        controller->states = {idle, attack};
        Engine::AnimatorStateTransition toAttack;
        toAttack.fromAnyState = true;
        toAttack.to = "Attack";
        toAttack.conditions = {{Engine::AnimatorConditionMode::If, "Attack"}};
        controller->transitions = {toAttack};
        animator->SetRuntimeAnimatorController(controller);
    }

    // Searches for the name in single quotes, so a longer name that merely contains it does not
    // match. A text counts once, however often it holds the name.
    std::size_t WarningsAbout(const std::string& name) const {
        std::size_t count = 0;
        for (const std::string& text : driver.LogCapture().Texts(Engine::LogLevel::Warning)) {
            count += text.find("'" + name + "'") != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

// A parameter that is missing or of another kind makes the animator warn once per read and once
// per write, which shows whether the helper wrote after reading.
TEST_F(AnimatorHelperTest, BoolsAndIntsAreWrittenOnlyWhenTheyDiffer) {
    struct Case {
        const char* name;
        bool isBool;
        int value; // the bool case reads it as 0/1
        // 1 when the helper stopped after reading, 2 when it went on to write.
        std::size_t warnings;
    };
    // A failed read gives false or 0. Asking for that same value therefore ends with the read's
    // warning, while true, 7 or -3 differs and adds the write's warning. Speed exists but is a
    // float, so it fails like a missing name.
    const Case cases[] = {
        {"Missing", true, 0, 1},  {"Missing", true, 1, 2},  {"Speed", true, 0, 1},  {"Speed", true, 1, 2},
        {"Missing", false, 0, 1}, {"Missing", false, 7, 2}, {"Speed", false, 0, 1}, {"Speed", false, -3, 2},
    };
    for (const Case& c : cases) {
        // Without this, a row would also count the warnings of the rows before it.
        driver.LogCapture().Clear();
        if (c.isBool) {
            helper->SetBool(c.name, c.value != 0);
        } else {
            helper->SetInt(c.name, c.value);
        }
        EXPECT_EQ(WarningsAbout(c.name), c.warnings)
            << (c.isBool ? "SetBool(" : "SetInt(") << c.name << ", " << c.value << ")";
    }

    helper->SetBool("Happy", true);
    helper->SetInt("Mood", 4);
    helper->SetBool("Happy", true);
    EXPECT_TRUE(animator->GetBool("Happy"));
    EXPECT_EQ(animator->GetInteger("Mood"), 4);
    helper->SetBool("Happy", false);
    helper->SetInt("Mood", 0);
    EXPECT_FALSE(animator->GetBool("Happy"));
    EXPECT_EQ(animator->GetInteger("Mood"), 0);
}

TEST_F(AnimatorHelperTest, TriggersPlayAndFloatsAreWrittenAndReadByHash) {
    helper->PlayTrigger("Attack");
    // The trigger is only set by the call; the transition to Attack happens when the animator
    // updates.
    driver.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));

    // 2.5 differs from the 1.5 that the controller gives Speed, so a write that never arrived
    // would show.
    helper->SetFloat("Speed", 2.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    EXPECT_FLOAT_EQ(helper->GetFloat("Speed"), 2.5f);
    helper->SetFloat("Speed", 2.5f);
    EXPECT_FLOAT_EQ(helper->GetFloat("Speed"), 2.5f);
}

TEST_F(AnimatorHelperTest, ActionAddedTwiceRunsTwiceAndLeavesOneRemovalAtATime) {
    Counter counter;
    const auto action = Engine::Bind(&counter, &Counter::Count);
    helper->Subscribe("Attack", action);
    // A second bind of the same object and method equals the first, so both entries can be removed
    // through `action`.
    helper->Subscribe("Attack", Engine::Bind(&counter, &Counter::Count));
    helper->HandleAnimationEvent("Attack");
    EXPECT_EQ(counter.calls, 2);

    helper->Unsubscribe("Attack", [] {}); // a fresh closure is no registered action
    // Takes away one of the two equal entries, so the next event adds a single call: 2 + 1 = 3.
    helper->Unsubscribe("Attack", action);
    helper->HandleAnimationEvent("Attack");
    EXPECT_EQ(counter.calls, 3);

    helper->Unsubscribe("Attack", action);
    EXPECT_FALSE(helper->HasSubscribers("Attack"));
    helper->HandleAnimationEvent("Attack");
    EXPECT_EQ(counter.calls, 3);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Info, "Unhandled animation event: Attack"));
}

TEST_F(AnimatorHelperTest, UnhandledEventsAreLoggedOnceEachAndUnsubscribeAllLeavesEveryEventUnhandled) {
    Counter counter;
    helper->Subscribe("Strike", Engine::Bind(&counter, &Counter::Count));
    helper->Subscribe("Step", Engine::Bind(&counter, &Counter::Count));
    helper->HandleAnimationEvent("Jump");
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Info),
              (std::vector<std::string>{"Unhandled animation event: Jump"}));

    helper->UnsubscribeAll();
    helper->HandleAnimationEvent("Strike");
    helper->HandleAnimationEvent("Step");
    EXPECT_EQ(counter.calls, 0);
    // Jump's earlier line plus one each for Strike and Step, which have no subscribers any more.
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Info).size(), 3u);
}

TEST_F(AnimatorHelperTest, ClipEventsReachTheActionsOfTheirName) {
    Counter counter;
    helper->Subscribe("Strike", Engine::Bind(&counter, &Counter::Count));
    // Playing the state directly needs no trigger; the step then runs the clip, whose Strike event
    // reaches the helper.
    animator->Play("Attack");
    driver.Step();
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(AnimatorHelperTest, ActionThatUnsubscribesItselfStillLetsTheOthersOfThatEventRun) {
    struct SelfRemover {
        AnimatorHelper* helper = nullptr;
        int calls = 0;
        void Once() {
            ++calls;
            // This runs while the event is being dispatched, so the list of actions changes under
            // the dispatch. The new bind matches the subscribed one by object and method.
            helper->Unsubscribe("Strike", Engine::Bind(this, &SelfRemover::Once));
        }
    };
    SelfRemover remover{helper};
    Counter counter;
    helper->Subscribe("Strike", Engine::Bind(&remover, &SelfRemover::Once));
    helper->Subscribe("Strike", Engine::Bind(&counter, &Counter::Count));
    helper->HandleAnimationEvent("Strike");
    helper->HandleAnimationEvent("Strike");
    EXPECT_EQ(remover.calls, 1);
    // The first event runs both actions and the second runs the counter alone.
    EXPECT_EQ(counter.calls, 2);
}

TEST_F(AnimatorHelperTest, DelayedBoolIsSetTwoFramesLaterAndNotAtAllWhenTheHelperIsGone) {
    helper->SetBoolAfterDelay("Happy", true);
    driver.Step();
    EXPECT_FALSE(animator->GetBool("Happy"));
    driver.Step();
    EXPECT_TRUE(animator->GetBool("Happy"));

    // The write of false is still pending when the helper is destroyed. Three steps outlast the
    // two-frame delay, so Happy staying true with no error logged shows that the write was
    // dropped.
    helper->SetBoolAfterDelay("Happy", false);
    Engine::Object::Destroy(helper);
    driver.Step(3);
    EXPECT_TRUE(animator->GetBool("Happy"));
    EXPECT_TRUE(driver.LogCapture().Texts(Engine::LogLevel::Error).empty());
}

TEST_F(AnimatorHelperTest, AnimatorIsFoundOnItsObjectAtFirstUseAndFoundAgainWhenTheKeptOneIsGone) {
    auto* bare = Engine::GameObject::Create("Bare");
    auto* lonely = bare->AddComponent<AnimatorHelper>();
    // Neither call finds an animator; the second must not repeat the first one's warning.
    lonely->SetBool("Happy", true);
    lonely->PlayTrigger("Attack");
    EXPECT_FALSE(lonely->Animator());
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Warning).size(), 1u) << "one warning per helper";

    auto* first = bare->AddComponent<Animator>();
    first->SetRuntimeAnimatorController(controller);
    // The earlier failed search is not remembered as final: an animator added later is still
    // found.
    EXPECT_EQ(lonely->Animator().TryGet(), first);
    Engine::Object::Destroy(first);
    // The first animator has to be really gone before the helper is used again, so that its kept
    // reference is dead and it searches anew.
    driver.Step();
    auto* second = bare->AddComponent<Animator>();
    second->SetRuntimeAnimatorController(controller);
    lonely->SetBool("Happy", true);
    EXPECT_TRUE(second->GetBool("Happy"));
}

} // namespace
