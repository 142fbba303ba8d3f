/*
 * Checks when a melee attack strikes and whom it hits. An attack starts the animation and the
 * cooldown, and its strike lands later: after a delay, on an attack event from the animation, or
 * both. Either way it hits the targets that the finder has in range at that moment. The fixture
 * wires a bot to a stub finder and stub animations, so tests can move targets in and out of range,
 * fire the event by hand and read the damage from the target dummies.
 */
#include <gtest/gtest.h>

#include "Features/Bots/AttackComponents/MeleeAttackComponent.h"
#include "Support/GameTest.h"
#include "engine/Platform/Errors.h"
#include "../BotTestParts.h"

using Features::Bots::AttackComponents::MeleeAttackComponent;
using Features::Bots::Shared::Team;

namespace {

class MeleeAttackComponentTest : public GameTests::GameTest {
protected:
    // Members are initialised in the order they are declared, so this must stay above the
    // components that are added to it.
    Engine::GameObject* object = Engine::GameObject::Create("Bot");
    BotTests::PlainBot* bot = object->AddComponent<BotTests::PlainBot>();
    BotTests::StubFinder* finder = object->AddComponent<BotTests::StubFinder>();
    BotTests::EventAnimations* animations = object->AddComponent<BotTests::EventAnimations>();
    MeleeAttackComponent* attack = object->AddComponent<MeleeAttackComponent>();
    BotTests::TargetDummy* enemy = BotTests::TargetDummy::Create(Team::PlayerTeam, {1, 0, 0}, "Enemy");

    void SetUp() override {
        bot->SetTeam(Team::BotTeam_1);
        bot->SetBotStatsComponent(object->AddComponent<BotTests::DefaultBotStatsComponent>());
        bot->SetFindTargetComponent(finder);
        bot->SetAttackComponent(attack);
        // With 3 damage per strike, the total on a dummy tells how many strikes have landed.
        attack->SetInitialDamage(3.0f);
        bot->Initialize(nullptr);
        finder->PutInAttackRange(enemy);
        driver.Step(1);
    }
};

TEST_F(MeleeAttackComponentTest, NoTargetMeansNoAttackAndNoCooldown) {
    finder->TakeOutOfAttackRange(enemy);
    driver.Step(1);
    attack->AttackAllTargets();
    // An attack without a target ends before it starts the cooldown or the animation, so the bot
    // can strike as soon as a target comes into range.
    EXPECT_TRUE(attack->IsReadyToAttack());
    EXPECT_EQ(animations->attackCount, 0);
    driver.RunForSeconds(1.0);
    EXPECT_EQ(enemy->damageTaken, 0.0f);
}

TEST_F(MeleeAttackComponentTest, EachAttackDrawsItsCooldownFromTheRangeAndTheTimerRunsDown) {
    attack->SetCooldownRange(0.6f, 0.8f);
    for (int i = 0; i < 20; ++i) {
        attack->AttackAllTargets();
        // No frame runs inside the loop, so the timer still holds the value that was drawn.
        EXPECT_GE(attack->CooldownTimer(), 0.6f);
        EXPECT_LE(attack->CooldownTimer(), 0.8f);
    }
    EXPECT_FALSE(attack->IsReadyToAttack());
    // Just past the upper bound of 0.8 s, so the cooldown is over whichever value was drawn.
    driver.RunForSeconds(0.85);
    EXPECT_TRUE(attack->IsReadyToAttack());
}

// The strike walks the finder's list as it stands when it lands.
TEST_F(MeleeAttackComponentTest, TheTimedStrikeLandsAfterItsDelayOnTheTargetsCurrentThen) {
    struct Case {
        const char* name;
        bool killBeforeLanding;
        bool swapBeforeLanding;
        float enemyDamage;
        float newcomerDamage;
    };
    const Case cases[] = {
        {"target stays", false, false, 3.0f, 0.0f},
        {"target dies first", true, false, 0.0f, 0.0f},
        {"target replaced first", false, true, 0.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* current = BotTests::TargetDummy::Create(Team::PlayerTeam, {1, 0, 0});
        auto* newcomer = BotTests::TargetDummy::Create(Team::PlayerTeam, {2, 0, 0});
        // The fixture's own enemy leaves the range, so a case deals only with the dummies it has
        // made.
        finder->TakeOutOfAttackRange(enemy);
        finder->PutInAttackRange(current);
        driver.Step(1);
        attack->AttackAllTargets();
        // The strike lands between 0.3 and 0.6 s after the attack, so a change made at this point
        // comes after the start but ahead of the landing.
        driver.RunForSeconds(0.3);
        EXPECT_EQ(current->damageTaken, 0.0f) << "not before the delay";
        if (c.killBeforeLanding) {
            // The dead dummy stays in the finder's list, so the strike itself has to pass over it.
            current->alive = false;
        }
        if (c.swapBeforeLanding) {
            finder->TakeOutOfAttackRange(current);
            // The newcomer was not in range when the attack began and is still the one that gets
            // hit.
            finder->PutInAttackRange(newcomer);
        }
        driver.RunForSeconds(0.3);
        EXPECT_EQ(current->damageTaken, c.enemyDamage);
        EXPECT_EQ(newcomer->damageTaken, c.newcomerDamage);
        finder->TakeOutOfAttackRange(current);
        finder->TakeOutOfAttackRange(newcomer);
    }
}

TEST_F(MeleeAttackComponentTest, OneAttackEventLandsOneStrikeHoweverManyAttacksBegan) {
    // Switches the delayed strike off, which leaves the animation event as the only way to land
    // one.
    attack->SetTimedLanding(false, 0.5f);
    for (int i = 0; i < 3; ++i) {
        attack->AttackAllTargets();
    }
    EXPECT_EQ(animations->attackCount, 3);
    // Attacks that follow one another must not add further handlers; with three of them a single
    // event would deal 9 damage instead of 3.
    EXPECT_EQ(animations->attackHandlers.size(), 1u);
    animations->FireAttackEvent();
    EXPECT_EQ(enemy->damageTaken, 3.0f);
    animations->FireAttackEvent();
    EXPECT_EQ(enemy->damageTaken, 6.0f);
    driver.RunForSeconds(1.0);
    EXPECT_EQ(enemy->damageTaken, 6.0f) << "no timed strike";
}

// The two ways of landing are independent and neither cancels the other, so one attack deals 3
// damage on the event and 3 more after the delay.
TEST_F(MeleeAttackComponentTest, TimedLandingAndAnAttackEventTogetherStrikeTwice) {
    attack->AttackAllTargets();
    animations->FireAttackEvent();
    driver.RunForSeconds(0.6);
    EXPECT_EQ(enemy->damageTaken, 6.0f);
}

TEST_F(MeleeAttackComponentTest, DestroyingTheComponentCancelsItsPendingStrikeAndEventHandler) {
    attack->AttackAllTargets();
    // Only the attack component goes; the bot and its animations remain. A handler left on the
    // animations would then call into a destroyed component.
    Engine::Object::Destroy(attack);
    driver.Step(1);
    EXPECT_TRUE(animations->attackHandlers.empty());
    driver.RunForSeconds(1.0);
    EXPECT_EQ(enemy->damageTaken, 0.0f);
}

TEST_F(MeleeAttackComponentTest, InitializeWithoutOwnerNamesIt) {
    try {
        attack->Initialize(nullptr);
        FAIL() << "expected an argument error";
    } catch (const Engine::ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "owner");
    }
}

} // namespace
