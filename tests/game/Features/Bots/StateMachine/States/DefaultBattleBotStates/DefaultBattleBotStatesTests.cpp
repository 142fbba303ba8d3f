/*
 * Drives a walking bot through its idle, move, attack and chase states and checks where it stands
 * after set spans of simulated time. Walker builds and initializes the bot; the tests then steer
 * it through its command receiver and by putting dummies straight into the finder's attack or
 * anger range, so a dummy's distance need not fit a real range. The state is read between frames,
 * which means that a state entered and left within one frame does not show up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/AttackDefaultBattleBotState.h"
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/ChaseTargetDefaultBattleBotState.h"
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/IdleDefaultBattleBotState.h"
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/MoveToPointDefaultBattleBotState.h"
#include "Support/GameTest.h"
#include "engine/Time/Time.h"
#include "../../../BotTestParts.h"

using namespace Features::Bots::StateMachine::States::DefaultBattleBotStates;
using BotTests::TargetDummy;
using BotTests::WalkingBot;
using Features::Bots::BotCommandsComponents::BotCommandType;
using Features::Bots::Shared::Team;

namespace {

// Type indexes in the form that State() reports, so that states can be compared without a cast.
const std::type_index Idle = typeid(IdleDefaultBattleBotState);
const std::type_index Move = typeid(MoveToPointDefaultBattleBotState);
const std::type_index Attack = typeid(AttackDefaultBattleBotState);
const std::type_index Chase = typeid(ChaseTargetDefaultBattleBotState);

// Gives failures a readable name; "none" stands for no active state and "?" for a state outside
// the four above.
std::string NameOf(const std::optional<std::type_index>& state) {
    if (!state) {
        return "none";
    }
    return *state == Idle ? "Idle" : *state == Move ? "Move" : *state == Attack ? "Attack" : *state == Chase ? "Chase" : "?";
}

// The cast is unchecked, so the caller must first assert that Chase is the active state.
const ChaseTargetDefaultBattleBotState& ChaseStateOf(const WalkingBot& walker) {
    return static_cast<const ChaseTargetDefaultBattleBotState&>(*walker.bot->StateMachineService()->ActiveState());
}

class DefaultBattleBotStatesTest : public GameTests::GameTest {
public:
    // Public: the state table's steps reach the fixture through a reference.
    using GameTests::GameTest::driver;
    // Far enough that a bot sent here is still walking when the short runs below end.
    static constexpr Engine::Vector3 kFar{20.0f, 0.0f, 0.0f};

    // The delay is how long the idle state waits before it follows a global command; it is set
    // before Initialize starts the bot.
    WalkingBot Walker(bool withAttack = true, float globalDelay = 0.5f) {
        WalkingBot walker = WalkingBot::Create(Team::BotTeam_1, Engine::Vector3::zero(), withAttack);
        walker.receiver->SetGlobalCommandDelay(globalDelay);
        walker.bot->Initialize(nullptr);
        return walker;
    }
    static TargetDummy* Enemy(Engine::Vector3 position, const std::string& name = "Enemy") {
        return TargetDummy::Create(Team::PlayerTeam, position, name);
    }
};

// The idle state counts its time in single precision, as the frame's deltas add up, and moves on
// in the first frame whose sum reaches the delay; not a frame earlier, and with no motion before.
TEST_F(DefaultBattleBotStatesTest, IdleWaitsTheGlobalDelayThenWalksOnTheFrameItIsReached) {
    const std::vector<float> delays = {0.0f, 1.0f / 60.0f, 0.1f, 0.5f, 0.75f};
    std::vector<WalkingBot> walkers;
    for (float delay : delays) {
        walkers.push_back(Walker(true, delay));
        walkers.back().receiver->MoveTo(kFar, BotCommandType::GlobalTargetCommand);
    }
    // Zero means "not yet", which works because frames are counted from 1.
    std::vector<int> switchFrame(delays.size(), 0);
    std::vector<int> expectedFrame(delays.size(), 0);
    std::vector<float> idled(delays.size(), 0.0f);
    for (int frame = 1; frame <= 60; ++frame) {
        driver.Step(1);
        for (std::size_t i = 0; i < delays.size(); ++i) {
            if (expectedFrame[i] == 0) {
                // Adds up the same float deltas as the idle state instead of computing delay * 60.
                // At 60 frames a second, 0.5 s is about 30 frames, but rounding in the sum decides
                // whether the delay is reached on frame 30 or 31. Once found, the expected frame
                // is no longer touched.
                idled[i] += Engine::Time::deltaTime();
                expectedFrame[i] = idled[i] >= delays[i] ? frame : 0;
            }
            const bool walking = walkers[i].State() == Move;
            // Keeps the first walking frame only; later ones must not overwrite it.
            if (walking && switchFrame[i] == 0) {
                switchFrame[i] = frame;
            }
            if (!walking) {
                EXPECT_EQ(walkers[i].object->transform().position(), Engine::Vector3::zero()) << "delay " << delays[i];
            }
        }
    }
    for (std::size_t i = 0; i < delays.size(); ++i) {
        EXPECT_EQ(switchFrame[i], expectedFrame[i]) << "delay " << delays[i];
    }
    // The first delta already reaches a delay of zero, so the switch comes on frame 1 and needs no
    // second frame.
    EXPECT_EQ(switchFrame[0], 1) << "no delay walks on the first frame";
}

TEST_F(DefaultBattleBotStatesTest, StateTable) {
    // Each row runs on one timeline: arrange, 0.3 s, act, 1 s, then the state is compared. An act
    // may run frames of its own, which come on top.
    struct Case {
        const char* name;
        bool withAttack;
        std::function<void(DefaultBattleBotStatesTest&, WalkingBot&)> arrange; // before the first frame
        std::function<void(DefaultBattleBotStatesTest&, WalkingBot&)> act;     // after 0.3 s
        std::type_index expected;                                              // 1 s after the act
    };
    const auto none = [](DefaultBattleBotStatesTest&, WalkingBot&) {};
    const std::vector<Case> cases = {
        {"move command walks at once", true, none,
         [](auto&, WalkingBot& w) { w.receiver->MoveTo(kFar, BotCommandType::TemporaryCommand); }, Move},
        {"move command before the start reaches the idle state", true,
         [](auto&, WalkingBot& w) { w.receiver->MoveTo(kFar, BotCommandType::TemporaryCommand); }, none, Move},
        {"a walk ends in idle on its point", true,
         [](auto&, WalkingBot& w) { w.receiver->MoveTo({1.0f, 0.0f, 0.0f}, BotCommandType::TemporaryCommand); }, none,
         Idle},
        {"an enemy in attack range stops the walk for an attack", true,
         [](auto&, WalkingBot& w) { w.receiver->MoveTo(kFar, BotCommandType::TemporaryCommand); },
         [](auto& t, WalkingBot& w) { w.finder->PutInAttackRange(t.Enemy({30.0f, 0.0f, 0.0f})); }, Attack},
        {"without an attack component a found target ends in idle", false, none,
         [](auto& t, WalkingBot& w) { w.finder->PutInAttackRange(t.Enemy({2.0f, 0.0f, 0.0f})); }, Idle},
        {"a current target holds the chase back", false, none,
         [](auto& t, WalkingBot& w) {
             // With no attack component the first enemy cannot be attacked, so the bot drops to
             // idle. That enemy is still the finder's target, and this alone must keep the second
             // one from being chased.
             auto* enemy = t.Enemy({2.0f, 0.0f, 0.0f});
             w.finder->PutInAttackRange(enemy);
             w.finder->PutInAngerRange(t.Enemy({5.0f, 0.0f, 0.0f}));
         },
         Idle},
        {"an enemy in anger range is chased", true, none,
         [](auto& t, WalkingBot& w) { w.finder->PutInAngerRange(t.Enemy({0.0f, 0.0f, 30.0f})); }, Chase},
        {"the last target gone ends the attack", true, none,
         [](auto& t, WalkingBot& w) {
             auto* enemy = t.Enemy({2.0f, 0.0f, 0.0f});
             w.finder->PutInAttackRange(enemy);
             // One frame with the target present lets the bot react to it; without the step it
             // would come and go unseen.
             t.driver.Step(1);
             w.finder->TakeOutOfAttackRange(enemy);
         },
         Idle},
        {"a dead chase target ends the chase", true, none,
         [](auto& t, WalkingBot& w) {
             auto* enemy = t.Enemy({0.0f, 0.0f, 30.0f});
             w.finder->PutInAngerRange(enemy);
             // Long enough for the chase to have begun, so that the death interrupts it instead of
             // preventing it.
             t.driver.RunForSeconds(0.25);
             enemy->alive = false;
         },
         Idle},
        {"a chase ends when the anger range is empty at a re-check", true, none,
         [](auto& t, WalkingBot& w) {
             auto* enemy = t.Enemy({0.0f, 0.0f, 30.0f});
             w.finder->PutInAngerRange(enemy);
             t.driver.RunForSeconds(0.25);
             // The enemy stays alive here, so only the chase's own re-check can notice that the
             // range is empty; the second that follows leaves time for it.
             w.finder->TakeOutOfAngerRange(enemy);
         },
         Idle},
        {"a target found while chasing is attacked", true, none,
         [](auto& t, WalkingBot& w) {
             w.finder->PutInAngerRange(t.Enemy({0.0f, 0.0f, 30.0f}));
             t.driver.RunForSeconds(0.25);
             // Placed on the opposite side and farther off than the chased enemy: being in attack
             // range decides, not being nearer.
             w.finder->PutInAttackRange(t.Enemy({0.0f, 0.0f, -40.0f}));
         },
         Attack},
    };
    for (const Case& c : cases) {
        // A row lasts under two seconds, so with a delay of 100 s the idle timer cannot cause a
        // change of state; whatever happens comes from the row's own steps.
        WalkingBot walker = Walker(c.withAttack, 100.0f);
        c.arrange(*this, walker);
        driver.RunForSeconds(0.3);
        c.act(*this, walker);
        driver.RunForSeconds(1.0);
        // Compared by name so that a failure prints words such as Idle or Chase.
        EXPECT_EQ(NameOf(walker.State()), NameOf(c.expected)) << c.name;
        Engine::Object::Destroy(walker.object);
        driver.Step(1);
    }
}

TEST_F(DefaultBattleBotStatesTest, AttackStopsTheWalkAndStrikesWhenTheCooldownIsOut) {
    WalkingBot walker = Walker(true, 0.0f);
    // Equal bounds leave nothing to chance: each drawn cooldown is 0.5 s.
    walker.attack->SetCooldownRange(0.5f, 0.5f);
    walker.receiver->MoveTo(kFar, BotCommandType::GlobalTargetCommand);
    driver.RunForSeconds(0.2);
    walker.finder->PutInAttackRange(Enemy({30.0f, 0.0f, 0.0f}));

    // The first frame only enters the attack state and stops the walk; the strike follows on the
    // second.
    driver.Step(1);
    EXPECT_EQ(walker.State(), Attack);
    EXPECT_FALSE(walker.movement->IsMoving());
    EXPECT_EQ(walker.attack->volleys, 0);
    driver.Step(1);
    EXPECT_EQ(walker.attack->volleys, 1) << "a fresh attack component is ready on the first attack frame";
    const Engine::Vector3 standing = walker.object->transform().position();

    // Two more cooldowns fit into 1.1 s, ending at about 0.5 and 1.0 s, which makes 1 + 2 = 3
    // volleys. A fourth would need about 1.5 s.
    driver.RunForSeconds(1.1);
    EXPECT_EQ(walker.attack->volleys, 3) << "one volley per drawn cooldown of 0.5 s";
    EXPECT_EQ(walker.object->transform().position(), standing);
}

TEST_F(DefaultBattleBotStatesTest, ChaseGoesForTheNearestAndSwitchesWhenTheChasedOneLeaves) {
    WalkingBot walker = Walker(true, 100.0f);
    auto* far = Enemy({0.0f, 0.0f, 30.0f}, "Far");
    // The two enemies stand on opposite sides, so the sign of z shows which one the bot runs to.
    // The nearer is added second, so that picking the first entry would fail.
    auto* near = Enemy({0.0f, 0.0f, -20.0f}, "Near");
    walker.finder->PutInAngerRange(far);
    walker.finder->PutInAngerRange(near);

    driver.RunForSeconds(0.25);
    ASSERT_EQ(walker.State(), Chase);
    EXPECT_EQ(ChaseStateOf(walker).ChaseTarget().TryGet(), near);
    EXPECT_LT(walker.object->transform().position().z, 0.0f);

    walker.finder->TakeOutOfAngerRange(near);
    // The chase changes its target at a re-check and not at the moment the enemy leaves, hence the
    // wait.
    driver.RunForSeconds(0.55);
    ASSERT_EQ(walker.State(), Chase);
    EXPECT_EQ(ChaseStateOf(walker).ChaseTarget().TryGet(), far);
}

TEST_F(DefaultBattleBotStatesTest, BotOnItsDestinationCyclesThroughTheMoveStateBackToIdle) {
    WalkingBot walker = Walker(true, 0.5f);
    walker.receiver->MoveTo(Engine::Vector3::zero(), BotCommandType::GlobalTargetCommand);
    std::vector<std::string> seen;
    // With a delay of 0.5 s, about 30 frames, two full cycles fit into 70 frames. The first entry
    // into idle and two returns give the three idle animations expected below.
    for (int frame = 0; frame < 70; ++frame) {
        driver.Step(1);
        seen.push_back(NameOf(walker.State()));
    }
    for (const std::string& state : seen) {
        EXPECT_EQ(state, "Idle") << "the move state finds the bot there and idles within the same frame";
    }
    EXPECT_GE(walker.animations->idleCount, 3) << "each return to idle replays the idle animation";
    EXPECT_TRUE(walker.bot->HasReachedDestination());
}

} // namespace
