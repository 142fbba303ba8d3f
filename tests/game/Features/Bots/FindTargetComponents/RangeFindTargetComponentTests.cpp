/*
 * Checks a finder that looks for enemies with its own sphere query of radius 4 around the owner,
 * with no trigger volumes or relays. A driver step makes it query, rebuild its attack range and
 * update its targets, so one frame is enough for a change to show. The tests cover a target that
 * walks away, objects with several colliders and a crowd larger than the query can hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Features/Bots/FindTargetComponents/RangeFindTargetComponent.h"
#include "Support/GameTest.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/SphereCollider.h"
#include "../BotTestParts.h"

using BotTests::TargetDummy;
using Features::Bots::FindTargetComponents::RangeFindTargetComponent;
using Features::Bots::Shared::ABattleObject;
using Features::Bots::Shared::Team;

namespace {

class RangeFindTargetComponentTest : public GameTests::GameTest {
protected:
    TargetDummy* owner = TargetDummy::Create(Team::BotTeam_1, Engine::Vector3::zero(), "Owner");
    RangeFindTargetComponent* finder = owner->gameObject().AddComponent<RangeFindTargetComponent>();
    int lost = 0;

    void SetUp() override {
        finder->SetCheckRadius(4.0f);
        finder->Initialize(owner);
        // Gives the query the owner's own collider to find as well, which the crowd test takes
        // into account in its expected count.
        owner->gameObject().AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        finder->TargetLost += [this](Engine::Ref<ABattleObject>) { ++lost; };
    }
    // The runtime outlives the fixture: its teardown may still report to these handlers.
    void TearDown() override {
        finder->TargetFound.Clear();
        finder->TargetLost.Clear();
    }
    static TargetDummy* Body(Team team, float x, const std::string& name) {
        auto* body = TargetDummy::Create(team, {x, 0.0f, 0.0f}, name);
        body->gameObject().AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        return body;
    }
};

TEST_F(RangeFindTargetComponentTest, ACurrentTargetThatWalksOutOfTheSphereIsDropped) {
    auto* enemy = Body(Team::PlayerTeam, 2.0f, "Enemy");
    driver.Step(1);
    ASSERT_EQ(finder->CurrentTarget().TryGet(), enemy);

    // No exit event announces this move; the finder has to notice it from its next query. At x 12
    // the body begins at 11.5, far beyond the radius of 4.
    enemy->transform().SetPosition({12.0f, 0.0f, 0.0f});
    driver.Step(1);
    EXPECT_FALSE(finder->AnyTarget()) << "a bot must not keep striking at a target out of its range";
    EXPECT_EQ(lost, 1);
}

TEST_F(RangeFindTargetComponentTest, EachBattleObjectIsListedOnceHoweverManyColliders) {
    finder->SetInitialTargetsCount(2);
    // Bulky ends up with three colliders: the sphere from Body, a box and a larger sphere. Friend
    // at 1.5 and Fallen at 2 are nearer than Other at 3, yet neither may take the second place.
    auto* bulky = Body(Team::PlayerTeam, 1.0f, "Bulky");
    bulky->gameObject().AddComponent<Engine::BoxCollider>();
    bulky->gameObject().AddComponent<Engine::SphereCollider>()->SetRadius(2.0f);
    auto* other = Body(Team::BotTeam_2, 3.0f, "Other");
    Body(Team::BotTeam_1, 1.5f, "Friend");
    auto* fallen = Body(Team::PlayerTeam, 2.0f, "Fallen");
    fallen->alive = false;

    driver.Step(1);
    ASSERT_EQ(finder->BattleObjectsInAttackRange().size(), 2u);
    ASSERT_EQ(finder->CurrentTargets().size(), 2u);
    EXPECT_EQ(finder->CurrentTargets()[0].TryGet(), bulky);
    EXPECT_EQ(finder->CurrentTargets()[1].TryGet(), other) << "the second place is not taken by Bulky again";
}

TEST_F(RangeFindTargetComponentTest, SeesOnlyTheCollidersOneQueryCanHoldAndNeverFillsTheAngerRange) {
    // The bodies stand between x 0 and 0.59, well inside the radius of 4, so the buffer size is
    // what limits the result. Sixty bodies suffice for a buffer of up to 61 slots; a larger
    // constant needs a larger crowd.
    for (int i = 0; i < 60; ++i) {
        Body(Team::PlayerTeam, 0.01f * static_cast<float>(i), "Crowd" + std::to_string(i));
    }
    driver.Step(1);
    // The owner's own collider takes one of the slots.
    EXPECT_EQ(finder->BattleObjectsInAttackRange().size(), RangeFindTargetComponent::kOverlapBufferSize - 1);
    EXPECT_TRUE(finder->BattleObjectsInAngerRange().empty());
}

} // namespace
