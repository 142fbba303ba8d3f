/*
 * Drives the bot animation components inside a stepped game and reads the results off the engine
 * objects they control: animator parameters, sprite sorting orders and colors, and feedback
 * players. The animator tests share a fixture that builds a tiny controller by hand, so a request
 * travels from the component through the helper to the animator, and a clip event travels back to
 * a subscribed counter. The base and feedback tests build their objects themselves and call the
 * component directly. Setup has to come before the first step, because several checks depend on
 * what a component gathers or sets up as the game starts running.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "Core/Components/Animations/Impl/AnimatorHelper.h"
#include "Features/Bots/VisualComponents/AnimatorBotAnimationsComponent.h"
#include "Features/Bots/VisualComponents/FeedbackBotAnimationsComponent.h"
#include "Features/Bots/VisualComponents/SpriteAnimationComponent.h"
#include "Support/GameTest.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/Feedbacks/PositionFeedback.h"
#include "engine/Animation/Feedbacks/ScaleFeedback.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "../BotTestParts.h"

using Core::Components::Animations::Impl::AnimatorHelper;
using Features::Bots::Shared::Team;
using Features::Bots::VisualComponents::AnimatorBotAnimationsComponent;
using Features::Bots::VisualComponents::FeedbackBotAnimationsComponent;
using Features::Bots::VisualComponents::SpriteAnimationComponent;
using Type = Engine::AnimatorControllerParameterType;

namespace {

// Counts the calls of its bound member, as attacks subscribe theirs.
struct Strikes {
    int count = 0;
    void Land() { ++count; }
};

// A bot whose animator has the movement-state parameter and an attack state whose clip raises
// the attack event halfway through.
class AnimatorBotAnimationsTest : public GameTests::GameTest {
protected:
    BotTests::WalkingBot walker = BotTests::WalkingBot::Create(Team::BotTeam_1, Engine::Vector3::zero(), false, "Rig", false);
    Engine::AnimatorController* controller = Engine::CreateObject<Engine::AnimatorController>();
    Engine::Animator* animator = walker.object->AddComponent<Engine::Animator>();
    AnimatorHelper* helper = walker.object->AddComponent<AnimatorHelper>();
    AnimatorBotAnimationsComponent* animations = nullptr;
    Strikes strikes;

    // The controller is filled before the animator receives it, and the helper is handed over
    // before the bot is initialized, so the bot never runs with a half-built animation chain. A
    // test that changes the parameters afterwards sets the controller on the animator again.
    void SetUp() override {
        controller->parameters = {{"MovementState", Type::Int}, {"Attack", Type::Trigger}};
        Engine::AnimationEvent hit;
        hit.time = 0.1f;
        hit.functionName = AnimatorHelper::kEventFunction;
        // The event's string is the same "Attack" that names the trigger parameter; the function
        // name is the one the helper declares for its events, which is how the clip event finds
        // its way to the helper.
        hit.stringParameter = "Attack";
        controller->states = {{"Idle", {"idle", 1.0f, true, {}}}, {"Strike", {"strike", 0.3f, false, {hit}}}};
        Engine::AnimatorStateTransition toStrike;
        // Nothing leads back from Strike to Idle, so the transition has to start from any state
        // rather than from Idle alone.
        toStrike.fromAnyState = true;
        toStrike.to = "Strike";
        toStrike.conditions = {{Engine::AnimatorConditionMode::If, "Attack"}};
        controller->transitions = {toStrike};
        animator->SetRuntimeAnimatorController(controller);

        animations = walker.object->AddComponent<AnimatorBotAnimationsComponent>();
        animations->SetAnimatorHelper(helper);
        walker.bot->Initialize(nullptr);
    }
    int MovementState() const { return animator->GetInteger("MovementState"); }
};

// Pins the numbers behind the states: 0 for idle, 1 for walking, 3 for death. The value is read
// right after MoveTo and Stop, without a step in between, so the change has to reach the animator
// within the call itself.
TEST_F(AnimatorBotAnimationsTest, MovementStatesFollowTheWalkThroughTheWrapper) {
    driver.Step(1); // the bot's start: idle
    EXPECT_EQ(MovementState(), 0);
    walker.movement->MoveTo({5.0f, 0.0f, 0.0f});
    EXPECT_EQ(MovementState(), 1);
    driver.Step(3); // asked again and again while walking: the value stays
    EXPECT_EQ(MovementState(), 1);
    walker.movement->Stop();
    EXPECT_EQ(MovementState(), 0);
    animations->PlayDeathAnimation();
    EXPECT_EQ(MovementState(), 3);
}

// The states ask for the movement state every frame; the wrapper writes it only when it changes.
// With the parameter declared as a float, the animator warns on every integer read and write of
// it, which shows whether a request wrote.
TEST_F(AnimatorBotAnimationsTest, MovementStateRequestsWriteOnlyWhenTheValueChanges) {
    // Setting the controller again makes the animator take up the float declaration. An integer
    // request then warns without taking effect, so the parameter keeps reading as 0 in all three
    // cases: idle compares 0 with 0 and stops after the read, while move compares 0 with 1, goes
    // on to write and warns a second time.
    controller->parameters = {{"MovementState", Type::Float}};
    animator->SetRuntimeAnimatorController(controller);
    struct Case {
        const char* request;
        void (AnimatorBotAnimationsComponent::*play)();
        std::size_t warnings; // 1: read only; 2: read and write
    };
    const Case cases[] = {
        {"idle (reads as 0 already)", &AnimatorBotAnimationsComponent::PlayIdleAnimation, 1},
        {"move", &AnimatorBotAnimationsComponent::PlayMoveAnimation, 2},
        {"death", &AnimatorBotAnimationsComponent::PlayDeathAnimation, 2},
    };
    for (const Case& c : cases) {
        // Each case counts from an empty log; otherwise the warnings of setup and of earlier cases
        // would add to its number.
        driver.LogCapture().Clear();
        (animations->*c.play)();
        EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Warning).size(), c.warnings) << c.request;
    }
}

TEST_F(AnimatorBotAnimationsTest, AnAttackFiresItsTriggerAndTheClipEventLandsOnceForEachSubscription) {
    // The bound call is kept in a variable because the same value must be passed again to
    // unsubscribe.
    const auto land = Engine::Bind(&strikes, &Strikes::Land);
    animations->SubscribeToAttackAnimatorEvent(land);
    animations->PlayAttackAnimation();
    driver.RunForSeconds(0.5);
    EXPECT_EQ(strikes.count, 1);

    animations->UnsubscribeFromAttackAnimatorEvent(land);
    // The clip plays again with nobody subscribed, so the count has to stay at the 1 of the first
    // attack.
    animations->PlayAttackAnimation();
    driver.RunForSeconds(0.5);
    EXPECT_EQ(strikes.count, 1);
}

// With no trigger to choose from, an attack must neither throw nor reach the clip event. Two
// attacks are played to show that the warning is not repeated.
TEST_F(AnimatorBotAnimationsTest, AnEmptyTriggerListPlaysNothingAndWarnsOnce) {
    animations->SetAttackTriggers({});
    animations->SubscribeToAttackAnimatorEvent(Engine::Bind(&strikes, &Strikes::Land));
    EXPECT_NO_THROW(animations->PlayAttackAnimation());
    EXPECT_NO_THROW(animations->PlayAttackAnimation());
    driver.RunForSeconds(0.5);
    EXPECT_EQ(strikes.count, 0);
    std::size_t warnings = 0;
    // Filters by text, so that unrelated warnings in the log do not disturb the count.
    for (const std::string& text : driver.LogCapture().Texts(Engine::LogLevel::Warning)) {
        warnings += text.find("no attack trigger") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1u);
}

// The type held by the std::any picks the setter, with no conversion. After 7 is stored, a string
// "8", a double 9.0 and an empty any all leave Level at 7.
TEST_F(AnimatorBotAnimationsTest, ParametersGoToTheSetterOfTheirExactKindAndOthersAreIgnored) {
    controller->parameters = {{"Flag", Type::Bool}, {"Level", Type::Int}, {"Blend", Type::Float}};
    animator->SetRuntimeAnimatorController(controller);
    animations->SetAnimationParameter("Flag", std::any(true));
    animations->SetAnimationParameter("Level", std::any(7));
    animations->SetAnimationParameter("Blend", std::any(0.25f));
    animations->SetAnimationParameter("Level", std::any(std::string("8")));
    animations->SetAnimationParameter("Level", std::any(9.0)); // a double is not a float
    animations->SetAnimationParameter("Level", std::any());
    EXPECT_TRUE(animator->GetBool("Flag"));
    EXPECT_EQ(animator->GetInteger("Level"), 7);
    EXPECT_FLOAT_EQ(animator->GetFloat("Blend"), 0.25f);
}

class BotAnimationsBaseTest : public GameTests::GameTest {};

TEST_F(BotAnimationsBaseTest, DrawOrderFollowsDepthForTheRenderersActiveAtStart) {
    struct Case {
        float z;
        int order;
    };
    // The order is the depth without its sign, times ten, cut off rather than rounded: 3.15 gives
    // 31.5 and so 31, -12.37 gives 123, and -0.09 gives 0.9 and so 0.
    const std::vector<Case> cases = {{3.05f, 30}, {3.15f, 31}, {-12.37f, 123}, {0.0f, 0}, {-0.09f, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(SpriteAnimationComponent::SortingOrderForDepth(c.z), c.order) << c.z;
    }

    auto* dummy = BotTests::TargetDummy::Create(Team::BotTeam_1, {0.0f, 0.0f, -4.25f}, "Bot");
    auto* body = Engine::GameObject::Create("Body", &dummy->transform());
    auto* shown = body->AddComponent<Engine::SpriteRenderer>();
    auto* hidden = Engine::GameObject::Create("Hidden", &dummy->transform());
    auto* hiddenRenderer = hidden->AddComponent<Engine::SpriteRenderer>();
    // Switched off before the first step, so this renderer is inactive when the component starts.
    hidden->SetActive(false);
    auto* animations = body->AddComponent<SpriteAnimationComponent>();
    driver.Step(1);

    EXPECT_EQ(animations->Owner().TryGet(), dummy);
    EXPECT_EQ(shown->sortingOrder(), 42);
    // Waking the renderer after the start must not add it to the sorted ones. The owner moves in
    // depth at the same time, so the shown renderer goes from 42 (4.25) to 77 (7.75) while this
    // one keeps 0.
    hidden->SetActive(true);
    dummy->transform().SetPosition({0.0f, 0.0f, 7.75f});
    driver.Step(1);
    EXPECT_EQ(shown->sortingOrder(), 77);
    EXPECT_EQ(hiddenRenderer->sortingOrder(), 0) << "inactive at start: never sorted";

    // Red has no green part, so the green channel tells tinted from untinted: 0 on the shown
    // renderer, still 1 on the one left out at the start.
    animations->SetRenderersColor({1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_FALSE(animations->IsDefaultColor());
    EXPECT_EQ(shown->materialColor().g, 0.0f);
    EXPECT_EQ(hiddenRenderer->materialColor().g, 1.0f);
    animations->SetRenderersDefaultColor();
    EXPECT_TRUE(animations->IsDefaultColor());
    EXPECT_EQ(shown->materialColor().g, 1.0f);
}

TEST_F(BotAnimationsBaseTest, FeedbackBackEndSwapsWalkAndStandAndFlashesHitsOnlyUntinted) {
    auto* bot = Engine::GameObject::Create("Bot");
    // Builds a feedback player on its own child of the bot, with one scale feedback whose duration
    // the test leaves alone.
    const auto player = [bot](const std::string& name) {
        auto* object = Engine::GameObject::Create(name, &bot->transform());
        auto* feedback = object->AddComponent<Engine::FeedbackPlayer>();
        feedback->AddFeedback<Engine::ScaleFeedback>();
        return feedback;
    };
    Engine::FeedbackPlayer* idle = player("Idle");
    Engine::FeedbackPlayer* move = player("Move");
    move->AddFeedback<Engine::PositionFeedback>();
    Engine::FeedbackPlayer* hit = player("Hit");
    auto* animations = bot->AddComponent<FeedbackBotAnimationsComponent>();
    // The two empty slots stand for players the bot does not have; the attack further down has to
    // cope with that.
    animations->SetFeedbacks(idle, move, {}, {}, hit);
    driver.Step(1);

    // Idle and move got their scale feedback from the same lambda, so the differing 1.0 and 0.4
    // come from the component, which sets durations by the role a player has.
    EXPECT_FLOAT_EQ(move->GetFeedback<Engine::ScaleFeedback>()->Duration(), 0.4f);
    EXPECT_FLOAT_EQ(move->GetFeedback<Engine::PositionFeedback>()->Duration(), 0.2f);
    EXPECT_FLOAT_EQ(idle->GetFeedback<Engine::ScaleFeedback>()->Duration(), 1.0f);

    animations->PlayIdleAnimation();
    EXPECT_TRUE(idle->IsPlaying());
    // Walk and stand exclude each other: starting one has to stop the other, in both directions.
    animations->PlayMoveAnimation();
    EXPECT_TRUE(move->IsPlaying());
    EXPECT_FALSE(idle->IsPlaying());
    animations->PlayIdleAnimation();
    EXPECT_FALSE(move->IsPlaying());
    EXPECT_TRUE(idle->IsPlaying());
    EXPECT_NO_THROW(animations->PlayAttackAnimation()) << "an absent player is skipped";

    // The hit flash depends on the color state. It is refused while a tint is set and plays again
    // once the default color is back.
    animations->SetRenderersColor({0.0f, 0.0f, 1.0f, 1.0f});
    animations->PlayHitAnimation();
    EXPECT_FALSE(hit->IsPlaying()) << "a tinted bot keeps its tint";
    animations->SetRenderersDefaultColor();
    animations->PlayHitAnimation();
    EXPECT_TRUE(hit->IsPlaying());
}

} // namespace
