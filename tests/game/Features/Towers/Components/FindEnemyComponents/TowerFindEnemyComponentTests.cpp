/*
 * Checks how a tower's finder keeps its list of enemies in range and picks current targets from
 * it. Enemies usually enter through direct calls to the trigger handler; one test at the end goes
 * through real physics instead. A pick is made by RefreshCurrentTargets, while ReportShot tells
 * the finder that a volley has gone out, which matters for the update and random rules. Targets
 * are compared by name, in order, so the order in which enemies enter is part of most
 * expectations.
 */
#include "Core/Components/Collisions/CollisionHandleComponent.h"
#include "Features/Towers/TowerTestSupport.h"
#include "Support/GameTest.h"
#include "engine/Math/Random.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace TowerTests;
using Features::Towers::Data::SelectTargetsType;
using Features::Towers::Data::UpdateTargetsType;
using namespace Features::Towers::Stats;

namespace {

using Names = std::vector<std::string>;

// An empty reference becomes a visible placeholder, so a lost target shows up as a wrong name in
// the failure text instead of being dereferenced.
Names NamesOf(const std::vector<Engine::Ref<ABattleObject>>& targets) {
    Names names;
    for (const auto& target : targets) {
        names.push_back(target ? target->gameObject().name() : "<absent>");
    }
    return names;
}

class TowerFindEnemyComponentTest : public GameTests::GameTest {
  protected:
    TowerRig rig = TowerRig::Create();

    // Gives the finder its tower component, which carries the select and update rules; before this
    // call a refresh chooses nothing. No bullets container is passed, since these tests look at
    // the choice of targets alone.
    void Build(SelectTargetsType select, UpdateTargetsType update = UpdateTargetsType::TargetDestroyed) {
        rig.tower->SetTower(TowerRig::MakeComponent("Tower_1", select, update), nullptr, "tower", 1);
    }
    // Reports the entry at once without a physics step, so the order of calls is the order of
    // entry that ties and the random pool depend on.
    TestTarget* Enemy(const std::string& name, Engine::Vector3 position) {
        TestTarget* target = MakeTarget(name, position);
        rig.finder->OnAttackTriggerEnterTarget(*target);
        return target;
    }
    void AddModifier(ModifierType type, float value) {
        rig.stats->AddModifier(std::make_shared<TowerStatModifier>(
            "extra", TowerStatModifierData(StatType::ExtraTargetCount, type, value)));
    }
    Names Current() const { return NamesOf(rig.finder->CurrentTargets()); }
    /// What a volley does to the finder: refresh, then report the shot.
    Names Volley() {
        rig.finder->RefreshCurrentTargets();
        // Copied before the shot is reported, so the result shows what this volley aimed at,
        // whatever the report changes in the finder.
        Names hit = Current();
        rig.finder->ReportShot();
        return hit;
    }
};

TEST_F(TowerFindEnemyComponentTest, MaximumCountRoundsHalfToEvenAndNonsenseGivesNone) {
    struct Case {
        int initial;
        ModifierType type;
        float value;
        int expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Additive sums first, then rounding to the even neighbour: 1 + 0.5 = 1.5 gives 2, 1 + 1.5 =
    // 2.5 also gives 2, and 1 + 2.5 = 3.5 gives 4. A percentage of -0.5 takes half away, so 3
    // becomes 1.5 and then 2. A negative result and infinity give 0, while a finite value too
    // large for an int is held at its maximum.
    const std::vector<Case> cases{
        {1, ModifierType::Additive, 0.5f, 2},  {1, ModifierType::Additive, 1.5f, 2},
        {0, ModifierType::Additive, 0.5f, 0},  {1, ModifierType::Additive, 2.5f, 4},
        {1, ModifierType::Additive, -1.5f, 0}, {3, ModifierType::Percentage, -0.5f, 2},
        {1, ModifierType::Additive, inf, 0},   {1, ModifierType::Additive, 1e30f, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        // Modifiers stay on the stats component, so a shared rig would add the earlier cases to
        // the later ones.
        TowerRig fresh = TowerRig::Create("Base" + std::to_string(c.initial));
        fresh.finder->SetInitialTargetsCount(c.initial);
        fresh.stats->AddModifier(std::make_shared<TowerStatModifier>(
            "extra", TowerStatModifierData(StatType::ExtraTargetCount, c.type, c.value)));
        EXPECT_EQ(fresh.finder->GetFinalMaxTargetsCount(), c.expected) << c.initial << " with " << c.value;
    }
}

TEST_F(TowerFindEnemyComponentTest, ExtraTargetModifierGivesASecondCurrentTarget) {
    Build(SelectTargetsType::Nearest);
    AddModifier(ModifierType::Additive, 1.0f);
    Enemy("A", {0, 0, 3});
    // Two targets are allowed but one enemy is in range, so one slot stays free. The next refresh
    // keeps A and fills that slot with B, the nearer of the two newcomers.
    rig.finder->RefreshCurrentTargets();
    EXPECT_EQ(Current(), (Names{"A"}));
    Enemy("B", {0, 0, 4});
    Enemy("C", {0, 0, 5});
    rig.finder->RefreshCurrentTargets();
    EXPECT_EQ(Current(), (Names{"A", "B"}));
}

TEST_F(TowerFindEnemyComponentTest, NearestFirstWithTiesInOrderOfEntry) {
    Build(SelectTargetsType::Nearest);
    rig.finder->SetInitialTargetsCount(2);
    Enemy("Far", {0, 0, 9});
    // First and Second are both 3 away and Far is 9 away. Between equals the earlier entry must
    // win, so an unstable sort in the finder could break this test.
    Enemy("First", {3, 0, 0});
    Enemy("Second", {0, 0, -3});
    EXPECT_EQ(NamesOf(rig.finder->GetNearestTargetsInRange(3)), (Names{"First", "Second", "Far"}));
    rig.finder->RefreshCurrentTargets();
    EXPECT_EQ(Current(), (Names{"First", "Second"}));
    Engine::Ref<ABattleObject> nearest;
    ASSERT_TRUE(rig.finder->TryGetNearestTargetInRange(nearest));
    EXPECT_EQ(nearest->gameObject().name(), "First");
}

TEST_F(TowerFindEnemyComponentTest, RangeListsOnlyLiveEnemiesOnce) {
    Build(SelectTargetsType::Nearest);
    TestTarget* enemy = Enemy("Enemy", {0, 0, 2});
    // The same enemy enters twice, as it could with more than one collider, and must still be
    // listed once.
    rig.finder->OnAttackTriggerEnterTarget(*enemy);
    rig.finder->OnAttackTriggerEnterTarget(*MakeTarget("Friend", {0, 0, 1}, Team::PlayerTeam));
    TestTarget* dying = Enemy("Dying", {0, 0, 1});
    TestTarget* doomed = Enemy("Doomed", {0, 0, 1});
    EXPECT_EQ(NamesOf(rig.finder->BattleObjectsInAttackRange()), (Names{"Enemy", "Dying", "Doomed"}));
    // Two ways to drop out: Dying still exists but is no longer alive, while the object of Doomed
    // is gone altogether.
    dying->alive = false;
    Engine::Object::Destroy(&doomed->gameObject());
    driver.Step(); // released at the end of the frame; the next refresh drops it
    rig.finder->RefreshCurrentTargets();
    EXPECT_EQ(NamesOf(rig.finder->BattleObjectsInAttackRange()), (Names{"Enemy"}));
    EXPECT_EQ(Current(), (Names{"Enemy"}));
}

TEST_F(TowerFindEnemyComponentTest, TargetLeavingTheRangeIsDroppedAndReplacedAtOnce) {
    Build(SelectTargetsType::Nearest, UpdateTargetsType::TargetDestroyed);
    TestTarget* near = Enemy("Near", {0, 0, 1});
    Enemy("Far", {0, 0, 6});
    rig.finder->RefreshCurrentTargets();
    ASSERT_EQ(Current(), (Names{"Near"}));
    rig.finder->OnAttackTriggerExitTarget(*near);
    // Read before any refresh: the exit itself must clear the current target, or a volley in
    // between could still aim at an enemy out of range.
    EXPECT_TRUE(Current().empty());
    rig.finder->RefreshCurrentTargets();
    EXPECT_EQ(Current(), (Names{"Far"}));
}

TEST_F(TowerFindEnemyComponentTest, EachShotRechoosesNearestWhileTargetDestroyedKeepsItsTarget) {
    for (const UpdateTargetsType update : {UpdateTargetsType::EachShot, UpdateTargetsType::TargetDestroyed}) {
        TowerRig fresh = TowerRig::Create();
        fresh.tower->SetTower(TowerRig::MakeComponent("Tower", SelectTargetsType::Nearest, update), nullptr, "t", 1);
        TestTarget* first = MakeTarget("First", {0, 0, 5});
        fresh.finder->OnAttackTriggerEnterTarget(*first);
        fresh.finder->RefreshCurrentTargets();
        // Enters after the first choice is made. If it were in range earlier, both update rules
        // would pick it and the test could not tell them apart.
        fresh.finder->OnAttackTriggerEnterTarget(*MakeTarget("Nearer", {0, 0, 1}));
        fresh.finder->ReportShot();
        fresh.finder->RefreshCurrentTargets();
        const std::string expected = update == UpdateTargetsType::EachShot ? "Nearer" : "First";
        EXPECT_EQ(NamesOf(fresh.finder->CurrentTargets()), (Names{expected}));
    }
}

TEST_F(TowerFindEnemyComponentTest, RandomSelectionPrefersEnemiesTheLastVolleyDidNotHit) {
    Build(SelectTargetsType::Random, UpdateTargetsType::EachShot);
    Enemy("A", {0, 0, 1});
    Enemy("B", {0, 0, 2});
    Names previous;
    for (int volley = 0; volley < 12; ++volley) {
        const Names hit = Volley();
        ASSERT_EQ(hit.size(), 1u);
        // The first volley is compared with an empty list and passes with either enemy. From then
        // on one enemy is fresh and one target is wanted, so the choice is forced although the
        // selection is random.
        EXPECT_NE(hit, previous) << "volley " << volley << " alternates between the two enemies";
        previous = hit;
    }
}

TEST_F(TowerFindEnemyComponentTest, RandomPoolFallsBackToEveryLiveEnemyWhenTooFewAreFresh) {
    Build(SelectTargetsType::Random, UpdateTargetsType::EachShot);
    rig.finder->SetInitialTargetsCount(2);
    Enemy("A", {0, 0, 1});
    Enemy("B", {0, 0, 2});
    Enemy("C", {0, 0, 3});
    for (int volley = 0; volley < 10; ++volley) {
        EXPECT_EQ(Volley().size(), 2u) << "only one enemy is fresh, so all three are pooled";
    }
}

TEST_F(TowerFindEnemyComponentTest, RandomShuffleDrawsOneKeyPerPooledEnemyInPoolOrder) {
    Build(SelectTargetsType::Random);
    const Names pool{"A", "B", "C", "D"};
    for (std::size_t i = 0; i < pool.size(); ++i) {
        Enemy(pool[i], {0, 0, static_cast<float>(i + 1)});
    }
    // The expected order is worked out with the same generator: remember its state, draw one key
    // for each enemy in order of entry, then put the state back so that the finder draws the very
    // same numbers. An extra draw in the finder, or another pool order, changes the result.
    Engine::Random::InitState(11);
    const Engine::RandomState before = Engine::Random::state();
    std::vector<std::pair<float, std::string>> keyed;
    for (const std::string& name : pool) {
        keyed.emplace_back(Engine::Random::value(), name);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Engine::Random::SetState(before);

    // The two lowest keys win, in rising order.
    const auto chosen = rig.finder->GetRandomTargetsInRange(2);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(NamesOf(*chosen), (Names{keyed[0].second, keyed[1].second}));
}

TEST_F(TowerFindEnemyComponentTest, NoTargetsBeforeTheTowerIsSetOrWithACountOfZero) {
    Enemy("A", {0, 0, 1});
    rig.finder->RefreshCurrentTargets();
    EXPECT_FALSE(rig.finder->AnyTarget()) << "no tower component yet";
    Build(SelectTargetsType::Nearest);
    // With no modifiers the final count is 0 too, so the enemy in range must not be chosen even
    // though the tower is now set.
    rig.finder->SetInitialTargetsCount(0);
    rig.finder->RefreshCurrentTargets();
    EXPECT_FALSE(rig.finder->AnyTarget());
    EXPECT_FALSE(rig.finder->GetRandomTargetsInRange(0).has_value());
}

TEST_F(TowerFindEnemyComponentTest, TriggerVolumeFeedsTheRangeThroughItsRelay) {
    auto* rangeObject = Engine::GameObject::Create("Range", &rig.base->transform());
    auto* range = rangeObject->AddComponent<Engine::SphereCollider>();
    range->SetRadius(5.0f);
    range->SetIsTrigger(true);
    auto* relay = rangeObject->AddComponent<Core::Components::Collisions::CollisionHandleComponent>();
    auto* finderObject = Engine::GameObject::Create("Finder", &rig.base->transform());
    auto* finder = finderObject->AddComponent<CollisionTowerFindEnemyComponent>();
    // The relay sits on the object with the trigger collider and passes its contacts to this
    // finder, which is on another object. The rig's own finder takes no part here.
    finder->SetAttackCollisionHandle(relay);
    finder->Awake(); // the handle was set after the component woke
    TestTarget* enemy = MakeTarget("Enemy", {0, 0, 2});
    enemy->gameObject().AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);

    auto& world = Engine::Runtime::Instance().System<Engine::PhysicsWorld>();
    const auto steps = world.stepCount();
    // Waits for two more physics steps rather than a number of frames, because the two need not
    // advance together. The limit of 30 ends the wait if physics stands still.
    driver.RunUntil([&] { return world.stepCount() > steps + 1; }, 30);
    EXPECT_EQ(NamesOf(finder->BattleObjectsInAttackRange()), (Names{"Enemy"}));

    // At 20 away the enemy's sphere of 0.5 is far outside the range of 5, so the overlap must end
    // and the exit must reach the finder.
    enemy->transform().SetPosition({0, 0, 20});
    const auto moved = world.stepCount();
    driver.RunUntil([&] { return world.stepCount() > moved + 1; }, 30);
    EXPECT_TRUE(finder->BattleObjectsInAttackRange().empty());
}

} // namespace
