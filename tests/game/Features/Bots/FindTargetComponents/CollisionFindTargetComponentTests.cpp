/*
 * Runs the collision finder against physics volumes and checks how overlaps turn into range lists
 * and target reports. A body that touches a volume reaches the finder through the relay on that
 * volume, the finder keeps a list for each range, and it picks targets from the attack list. SetUp
 * hands over the relays before Initialize, and the tests then move, deactivate or destroy bodies
 * and let some frames pass before they look at the lists and the journal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Components/Collisions/CollisionHandleComponent.h"
#include "Features/Bots/FindTargetComponents/CollisionFindTargetComponent.h"
#include "Support/GameTest.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/SphereCollider.h"
#include "../BotTestParts.h"

using BotTests::Journal;
using BotTests::TargetDummy;
using Core::Components::Collisions::CollisionHandleComponent;
using Features::Bots::FindTargetComponents::CollisionFindTargetComponent;
using Features::Bots::Shared::ABattleObject;
using Features::Bots::Shared::Team;

namespace {

// A finder on a bot with two trigger volumes (attack radius 2, anger radius 6) on child objects,
// each with its relay, as a template builds it.
class CollisionFindTargetComponentTest : public GameTests::GameTest {
protected:
    // Must come before the relays and the finder: their initializers run in declaration order and
    // already use the owner's object and transform.
    TargetDummy* owner = TargetDummy::Create(Team::BotTeam_1, Engine::Vector3::zero(), "Owner");
    CollisionHandleComponent* attackRelay = Volume("AttackRange", 2.0f);
    CollisionHandleComponent* angerRelay = Volume("AngerRange", 6.0f);
    CollisionFindTargetComponent* finder = owner->gameObject().AddComponent<CollisionFindTargetComponent>();
    Engine::Ref<CollisionFindTargetComponent> finderHandle{finder}; // one test destroys the finder
    Journal reports;

    void SetUp() override {
        finder->SetCollisionHandles(attackRelay, angerRelay);
        finder->Initialize(owner);
        finder->TargetFound += [this](Engine::Ref<ABattleObject> t) { reports.push_back("found " + t->gameObject().name()); };
        finder->TargetLost += [this](Engine::Ref<ABattleObject> t) { reports.push_back("lost " + t->gameObject().name()); };
    }
    // The runtime outlives the fixture: its teardown may still report to these handlers.
    void TearDown() override {
        // The handle yields null once the finder is destroyed, where the raw finder pointer would
        // dangle.
        if (auto* alive = finderHandle.TryGet()) {
            alive->TargetFound.Clear();
            alive->TargetLost.Clear();
        }
    }
    // The volume is a child of the owner, so it follows the owner around. Collider and relay sit
    // on the same object.
    CollisionHandleComponent* Volume(const std::string& name, float radius) {
        auto* volume = Engine::GameObject::Create(name, &owner->transform());
        auto* trigger = volume->AddComponent<Engine::SphereCollider>();
        trigger->SetRadius(radius);
        trigger->SetIsTrigger(true);
        return volume->AddComponent<CollisionHandleComponent>();
    }
    // With a radius of 0.25, a body still touches the attack volume until its centre is more than
    // 2.25 from the owner, and the anger volume until 6.25.
    static TargetDummy* Body(Team team, Engine::Vector3 position, const std::string& name) {
        auto* body = TargetDummy::Create(team, position, name);
        body->gameObject().AddComponent<Engine::SphereCollider>()->SetRadius(0.25f);
        return body;
    }
    /// Enough frames for a physics step and a finder step after it.
    void Settle() { driver.Step(3); }
    // The cast serves to build a Ref from a const pointer for the comparison; the object itself is
    // not changed.
    static bool Holds(const std::vector<Engine::Ref<ABattleObject>>& list, const ABattleObject* object) {
        return std::find(list.begin(), list.end(), Engine::Ref<ABattleObject>(const_cast<ABattleObject*>(object))) != list.end();
    }
};

TEST_F(CollisionFindTargetComponentTest, EnemiesFillTheRangesTheyAreInAndFriendsNone) {
    // Close at distance 1 is within both radii. Wide at 4 spans 3.75 to 4.25, past the attack
    // radius of 2 but within the anger radius of 6. Friend is as near as Close, so its team alone
    // keeps it out.
    auto* close = Body(Team::PlayerTeam, {1.0f, 0.0f, 0.0f}, "Close");
    auto* wide = Body(Team::BotTeam_2, {0.0f, 0.0f, 4.0f}, "Wide");
    auto* friendly = Body(Team::BotTeam_1, {-1.0f, 0.0f, 0.0f}, "Friend");
    Settle();

    EXPECT_EQ(reports, (Journal{"found Close"}));
    EXPECT_TRUE(Holds(finder->BattleObjectsInAttackRange(), close));
    EXPECT_FALSE(Holds(finder->BattleObjectsInAttackRange(), wide));
    EXPECT_TRUE(Holds(finder->BattleObjectsInAngerRange(), wide));
    EXPECT_FALSE(Holds(finder->BattleObjectsInAttackRange(), friendly));
    EXPECT_FALSE(Holds(finder->BattleObjectsInAngerRange(), friendly));

    close->transform().SetPosition({10.0f, 0.0f, 0.0f});
    Settle();
    EXPECT_EQ(reports, (Journal{"found Close", "lost Close"})) << "leaving the volume drops it at once";
    EXPECT_FALSE(finder->AnyTarget());
}

TEST_F(CollisionFindTargetComponentTest, ADeactivatedEnemyLeavesWithinTheRelaysCheckInterval) {
    auto* enemy = Body(Team::PlayerTeam, {1.0f, 0.0f, 0.0f}, "Enemy");
    Settle();
    ASSERT_EQ(finder->CurrentTarget().TryGet(), enemy);

    enemy->gameObject().SetActive(false);
    // Counts the frames until the target is gone. The limit of 20 keeps the loop from running
    // forever if the enemy is never dropped.
    int frames = 0;
    while (finder->AnyTarget() && frames < 20) {
        driver.Step(1);
        ++frames;
    }
    // The bound is read from the relay, so the test follows a changed interval as long as that
    // stays below the loop limit.
    EXPECT_LE(frames, attackRelay->checkIntervalInFrames());
    EXPECT_EQ(reports, (Journal{"found Enemy", "lost Enemy"}));
    EXPECT_FALSE(Holds(finder->BattleObjectsInAttackRange(), enemy));
    EXPECT_FALSE(Holds(finder->BattleObjectsInAngerRange(), enemy));
}

TEST_F(CollisionFindTargetComponentTest, ADestroyedEnemyLeavesWithoutAnExitAndTheNextOneIsTaken) {
    auto* doomed = Body(Team::PlayerTeam, {0.5f, 0.0f, 0.0f}, "Doomed");
    Body(Team::PlayerTeam, {1.5f, 0.0f, 0.0f}, "Next");
    Settle();
    ASSERT_EQ(finder->CurrentTarget().TryGet(), doomed);

    // Next has been in the attack range since the first Settle, so it can take the free place
    // without entering again. Doomed gets no lost line, as the journal below shows.
    Engine::Object::Destroy(&doomed->gameObject());
    Settle();
    EXPECT_EQ(reports, (Journal{"found Doomed", "found Next"}));
    EXPECT_EQ(finder->BattleObjectsInAttackRange().size(), 1u);
}

// An object is inside while any of its colliders is: a bulky bot whose small collider has left
// the attack volume is still in range, and leaves once its last collider is out.
TEST_F(CollisionFindTargetComponentTest, ABotStaysInRangeWhileAnyOfItsCollidersIsInside) {
    auto* bulky = Body(Team::PlayerTeam, {1.0f, 0.0f, 0.0f}, "Bulky");
    // The box is 4 long in x, so it reaches 2 to either side of the centre. At x 3 it spans 1 to 5
    // and still cuts the attack radius of 2, while the sphere spans 2.75 to 3.25 and is out. At x
    // 5 the box begins at 3, clear of the attack volume but inside the anger radius of 6.
    bulky->gameObject().AddComponent<Engine::BoxCollider>()->SetSize({4.0f, 1.0f, 1.0f});
    Settle();
    ASSERT_EQ(finder->CurrentTarget().TryGet(), bulky);

    bulky->transform().SetPosition({3.0f, 0.0f, 0.0f}); // the sphere is out, the box still reaches in
    Settle();
    EXPECT_EQ(finder->CurrentTarget().TryGet(), bulky);
    EXPECT_TRUE(Holds(finder->BattleObjectsInAttackRange(), bulky));

    bulky->transform().SetPosition({5.0f, 0.0f, 0.0f});
    Settle();
    EXPECT_FALSE(finder->AnyTarget());
    EXPECT_EQ(reports, (Journal{"found Bulky", "lost Bulky"}));
    EXPECT_TRUE(Holds(finder->BattleObjectsInAngerRange(), bulky)) << "the box still reaches into the anger volume";
}

TEST_F(CollisionFindTargetComponentTest, DestroyedFinderLeavesNoHandlerOnItsRelays) {
    // Shows that a handler was registered to begin with; without this the zero counts below would
    // prove nothing.
    EXPECT_EQ(attackRelay->TriggerEnterHandlers().TypeCount(), 1u);
    // Destroys the component alone. The owner and both relays live on, so their handler lists can
    // still be read afterwards.
    Engine::Object::Destroy(finder);
    driver.Step(1);
    EXPECT_EQ(attackRelay->TriggerEnterHandlers().TypeCount(), 0u);
    EXPECT_EQ(angerRelay->TriggerExitHandlers().TypeCount(), 0u);
}

} // namespace
