/*
 * Checks how a bot walks to a point, when it counts as arrived, how effects change its speed and
 * how the flat variant turns its sprite. MoveTo sets the target, and the driver's frames then
 * carry the bot towards it at the final speed until it arrives and DestinationReached fires, or
 * until Stop ends the walk. The fixture's bot has already been through its first frame, so its
 * idle state cannot cancel a walk begun in a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Features/Bots/EffectComponents/BotEffectComponent.h"
#include "Features/Bots/MovementComponents/SimpleMoveComponent.h"
#include "Features/Bots/MovementComponents/SimpleMoveComponent2D.h"
#include "Features/Bots/RotationComponents/BotRotationComponent2D.h"
#include "Support/GameTest.h"
#include "engine/Time/Time.h"
#include "../BotTestParts.h"

using BotTests::WalkingBot;
using Features::Bullets::Effects::DamageContinuousEffect;
using Features::Bots::Shared::Team;

namespace {

class SimpleMoveComponentTest : public GameTests::GameTest {
protected:
    WalkingBot walker = WalkingBot::Create(Team::BotTeam_1, Engine::Vector3::zero(), false);

    // The bot's start puts it in its idle state, which stops any walk: walks begin after it.
    void SetUp() override {
        walker.bot->Initialize(nullptr);
        driver.Step(1);
    }
    Engine::Vector3 Position() const { return walker.object->transform().position(); }
};

TEST_F(SimpleMoveComponentTest, WalksAtBaseSpeedAndLandsExactlyOnTheTargetWithinOneStep) {
    std::vector<Engine::Vector3> reached;
    walker.movement->DestinationReached += [&reached](Engine::Vector3 point) { reached.push_back(point); };
    const Engine::Vector3 target{0.1f, 0.05f, 0.0f}; // closer than two steps of 2.5 / 60
    walker.movement->MoveTo(target);

    driver.Step(1);
    const float step = 2.5f * Engine::Time::deltaTime();
    EXPECT_NEAR(Engine::Vector3::Distance(Position(), Engine::Vector3::zero()), step, 1e-5f);
    EXPECT_TRUE(walker.movement->IsMoving());
    EXPECT_TRUE(reached.empty());

    // The target is about 0.112 away and a step at 60 frames a second is about 0.042. Two steps
    // cover 0.083, and a third full one would reach 0.125, so the last step is cut short and ends
    // on the point itself. That is why the coordinates can be compared for exact equality.
    driver.Step(1);
    driver.Step(1);
    EXPECT_EQ(Position().x, target.x) << "the last step lands on the exact point";
    EXPECT_EQ(Position().y, target.y) << "height moves too";
    EXPECT_FALSE(walker.movement->IsMoving());
    ASSERT_EQ(reached.size(), 1u);

    driver.Step(5);
    EXPECT_EQ(reached.size(), 1u) << "arrival ends the walk";
}

TEST_F(SimpleMoveComponentTest, ArrivalToleranceIsInclusiveAndMeasuredFromTheComponentsObject) {
    struct Case {
        float tolerance;
        float distance;
        bool arrived;
    };
    // The bot stands at the origin, so x is the distance. A distance equal to the tolerance still
    // counts as arrived, and with a tolerance of zero just the exact point does.
    const std::vector<Case> cases = {{0.01f, 0.01f, true}, {0.01f, 0.0101f, false}, {0.5f, 0.49f, true},
                                     {0.0f, 0.0f, true},    {0.0f, 0.001f, false}};
    for (const Case& c : cases) {
        walker.movement->SetArrivalTolerance(c.tolerance);
        EXPECT_EQ(walker.movement->IsOnDestinationPoint({c.distance, 0.0f, 0.0f}), c.arrived)
            << c.tolerance << " / " << c.distance;
    }

    // The component sits on a child one unit ahead of the bot. Its own point at z 1 counts as
    // reached while the bot's origin does not, so the child's world position is what is measured.
    auto* feet = Engine::GameObject::Create("Feet", &walker.object->transform());
    feet->transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    auto* offsetMovement = feet->AddComponent<Features::Bots::MovementComponents::SimpleMoveComponent>();
    EXPECT_TRUE(offsetMovement->IsOnDestinationPoint({0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(offsetMovement->IsOnDestinationPoint(Engine::Vector3::zero()));
}

TEST_F(SimpleMoveComponentTest, FinalSpeedIsTheBaseSpeedTimesEveryRunningEffectNeverBelowZero) {
    auto* effects = walker.object->AddComponent<Features::Bots::EffectComponents::BotEffectComponent>();
    walker.bot->SetEffectManager(effects);
    // SetUp has already initialized the bot; this second call connects the effect component that
    // was added later.
    walker.bot->Initialize(nullptr);
    struct Case {
        float baseSpeed;
        std::vector<float> multipliers;
        float expected;
    };
    // Multipliers are multiplied together: 4 x 0.5 x 0.5 gives 1, and 3 x 0.25 x 2 x 0.5 gives
    // 0.75. A negative product such as 4 x -0.5 is raised to 0, and so is a negative base speed.
    const std::vector<Case> cases = {
        {2.5f, {}, 2.5f},          {4.0f, {0.5f, 0.5f}, 1.0f}, {4.0f, {0.5f, 0.0f}, 0.0f},
        {4.0f, {-0.5f}, 0.0f},     {-1.0f, {}, 0.0f},          {3.0f, {0.25f, 2.0f, 0.5f}, 0.75f},
    };
    for (const Case& c : cases) {
        // Effects left from the previous case would go on multiplying; an e1 or e2, for example,
        // would slow a later case that adds fewer effects.
        effects->RemoveAllEffects();
        walker.movement->SetInitialSpeed(c.baseSpeed);
        for (std::size_t i = 0; i < c.multipliers.size(); ++i) {
            walker.bot->AddEffect(std::make_shared<DamageContinuousEffect>("e" + std::to_string(i), 5.0f, c.multipliers[i]));
        }
        EXPECT_FLOAT_EQ(walker.movement->GetFinalSpeed(), c.expected) << "base " << c.baseSpeed;
    }

    // The three effects of the last case are still running here, and the result below depends on
    // them.
    walker.movement->SetInitialSpeed(4.0f);
    walker.bot->AddEffect(std::make_shared<DamageContinuousEffect>("e0", 5.0f, 0.5f));
    // e0 now multiplies by 0.5 instead of 0.25: 4 x 0.5 x 2 x 0.5.
    EXPECT_FLOAT_EQ(walker.movement->GetFinalSpeed(), 2.0f) << "the same id refreshes with the latest record";
}

TEST_F(SimpleMoveComponentTest, StoppedBotStaysAndASpeedOfZeroKeepsItWalkingInPlace) {
    walker.movement->MoveTo({5.0f, 0.0f, 0.0f});
    driver.Step(3);
    walker.movement->Stop();
    const Engine::Vector3 stoppedAt = Position();
    driver.Step(3);
    EXPECT_EQ(Position(), stoppedAt);
    // Stop ends the walk but keeps the last target.
    EXPECT_EQ(walker.movement->CurrentMovementTarget(), (Engine::Vector3{5.0f, 0.0f, 0.0f}));

    // With no speed the bot never gets closer, so the walk neither arrives nor ends by itself.
    walker.movement->SetInitialSpeed(0.0f);
    walker.movement->MoveTo({5.0f, 0.0f, 0.0f});
    driver.Step(3);
    EXPECT_EQ(Position(), stoppedAt);
    EXPECT_TRUE(walker.movement->IsMoving());
    // Lower bounds, matching the two walks ordered and the one stop; further animation calls do
    // not fail the test.
    EXPECT_GE(walker.animations->moveCount, 2);
    EXPECT_GE(walker.animations->idleCount, 1);
}

TEST_F(SimpleMoveComponentTest, FlatWalkerFacesTheWayItsXWentSinceThePreviousMove) {
    auto parts = BotTests::BattleBotParts<>::Create(Team::BotTeam_1, "Flat");
    auto* movement = parts.object->AddComponent<Features::Bots::MovementComponents::SimpleMoveComponent2D>();
    auto* facing = parts.object->AddComponent<Features::Bots::RotationComponents::BotRotationComponent2D>();
    auto* sprite = Engine::GameObject::Create("Sprite", &parts.object->transform());
    // Different sizes in x and y show that turning flips the sign of x alone and keeps both
    // magnitudes.
    sprite->transform().SetLocalScale({2.0f, 3.0f, 1.0f});
    facing->SetRotationObject(&sprite->transform());
    parts.bot->SetMovementComponent(movement);
    parts.bot->SetRotationComponent(facing);
    parts.bot->Initialize(nullptr);

    struct Case {
        float x;
        float expectedScaleX;
    };
    // The target at x 10 is always to the right, so it is the change in x since the last call that
    // decides. Going to 1 faces right, staying at 1 counts as not moving right and flips to -2,
    // going back to 0.5 keeps -2, and going on to 0.75 restores 2.
    const std::vector<Case> cases = {{1.0f, 2.0f}, {1.0f, -2.0f}, {0.5f, -2.0f}, {0.75f, 2.0f}};
    for (const Case& c : cases) {
        parts.object->transform().SetPosition({c.x, 0.0f, 0.0f});
        movement->MoveTo({10.0f, 0.0f, 0.0f});
        EXPECT_EQ(sprite->transform().localScale().x, c.expectedScaleX) << "x " << c.x;
        EXPECT_EQ(sprite->transform().localScale().y, 3.0f);
    }
}

} // namespace
