/*
 * Checks how a finder chooses, keeps and drops its current targets, with the ranges filled by hand
 * instead of by physics. Dummies go into the attack or anger range of a StubFinder, and in the
 * attack range cases a driver step then lets the finder update its targets. The handlers hooked up
 * in SetUp write found and lost lines to one journal, so the order of the reports is compared as
 * well as the resulting list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support/GameTest.h"
#include "../BotTestParts.h"

using BotTests::Journal;
using BotTests::StubFinder;
using BotTests::TargetDummy;
using Features::Bots::Shared::ABattleObject;
using Features::Bots::Shared::Team;

namespace {

class AFindTargetComponentTest : public GameTests::GameTest {
protected:
    // Must stay declared before finder, because members are initialized in declaration order and
    // finder is added to the owner's object.
    TargetDummy* owner = TargetDummy::Create(Team::BotTeam_1, Engine::Vector3::zero(), "Owner");
    StubFinder* finder = owner->gameObject().AddComponent<StubFinder>();
    Journal reports;

    void SetUp() override {
        finder->Initialize(owner);
        finder->TargetFound += [this](Engine::Ref<ABattleObject> target) {
            reports.push_back("found " + target->gameObject().name());
        };
        finder->TargetLost += [this](Engine::Ref<ABattleObject> target) {
            // Reported after the removal: the handler no longer sees it among the current targets.
            const char* still = finder->IsSameTarget(target) ? " (still current)" : "";
            reports.push_back("lost " + target->gameObject().name() + still);
        };
    }
    // The runtime outlives the fixture: its teardown may still report to these handlers.
    void TearDown() override {
        finder->TargetFound.Clear();
        finder->TargetLost.Clear();
    }
    // The owner stands at the origin, so the distance is the absolute value of x: 3 and -3 are
    // equally far.
    TargetDummy* Enemy(const std::string& name, float x) {
        auto* enemy = TargetDummy::Create(Team::PlayerTeam, {x, 0.0f, 0.0f}, name);
        finder->PutInAttackRange(enemy);
        return enemy;
    }
    std::vector<std::string> CurrentNames() const {
        std::vector<std::string> names;
        for (const auto& target : finder->CurrentTargets()) {
            names.push_back(target->gameObject().name());
        }
        return names;
    }
};

TEST_F(AFindTargetComponentTest, PicksTheNearestFirstAndKeepsTheOrderOfEntryAtEqualDistance) {
    // Three places for four enemies at distances 5, 3, 3 and 1: Far entered first and is still the
    // one left out.
    finder->SetInitialTargetsCount(3);
    Enemy("Far", 5.0f);
    Enemy("TieFirst", 3.0f);
    Enemy("TieSecond", -3.0f);
    Enemy("Near", 1.0f);

    driver.Step(1);
    EXPECT_EQ(CurrentNames(), (std::vector<std::string>{"Near", "TieFirst", "TieSecond"}));
    EXPECT_EQ(reports, (Journal{"found Near", "found TieFirst", "found TieSecond"}));
    EXPECT_EQ(finder->CurrentTarget()->gameObject().name(), "Near");
}

TEST_F(AFindTargetComponentTest, ANearerNewcomerDoesNotReplaceTheCurrentTarget) {
    Enemy("First", 4.0f);
    driver.Step(1);
    Enemy("Nearer", 1.0f);
    driver.Step(3);
    EXPECT_EQ(CurrentNames(), (std::vector<std::string>{"First"}));
    EXPECT_EQ(reports, (Journal{"found First"}));
}

TEST_F(AFindTargetComponentTest, AFallenTargetIsDroppedThenReportedAndTheNearestOtherTakesItsPlace) {
    auto* first = Enemy("First", 1.0f);
    Enemy("Second", 2.0f);
    Enemy("Third", 3.0f);
    driver.Step(1);
    // The object stays in the scene and is merely no longer alive, so it can still be named in a
    // lost report. Loss and replacement both happen within the single step that follows.
    first->alive = false;
    driver.Step(1);
    EXPECT_EQ(CurrentNames(), (std::vector<std::string>{"Second"}));
    EXPECT_EQ(reports, (Journal{"found First", "lost First", "found Second"}));
    EXPECT_EQ(finder->BattleObjectsInAttackRange().size(), 2u) << "the fallen one is cleaned from the range too";

    reports.clear();
    Engine::Object::Destroy(&finder->CurrentTarget()->gameObject());
    driver.Step(2);
    EXPECT_EQ(CurrentNames(), (std::vector<std::string>{"Third"}));
    EXPECT_EQ(reports, (Journal{"found Third"})) << "a destroyed target leaves without a report";
}

TEST_F(AFindTargetComponentTest, ATargetThatLeftTheAttackRangeIsDroppedAndTopUpsFillFreedPlaces) {
    finder->SetInitialTargetsCount(2);
    auto* first = Enemy("First", 1.0f);
    Enemy("Second", 2.0f);
    driver.Step(1);
    Enemy("Third", 3.0f);
    // Third is already in range when First leaves, so the next step both frees a place and fills
    // it. Second keeps its target status without a new report and moves to the front of the list.
    finder->TakeOutOfAttackRange(first);
    driver.Step(1);
    EXPECT_EQ(CurrentNames(), (std::vector<std::string>{"Second", "Third"}));
    EXPECT_EQ(reports, (Journal{"found First", "found Second", "lost First", "found Third"}));
}

TEST_F(AFindTargetComponentTest, NearestInAngerRangeSkipsTheFallenAndAnEmptyRangeGivesNothing) {
    Engine::Ref<ABattleObject> nearest;
    EXPECT_FALSE(finder->TryGetNearestTargetInAngerRange(nearest));
    EXPECT_FALSE(nearest.IsSet());

    // Distances are 1 for Fallen, 1.5 for Friend, 6 for Far and 2 for Near. The two closest do not
    // qualify, one being dead and the other on the owner's team, which leaves Near at 2 ahead of
    // Far.
    auto* fallen = TargetDummy::Create(Team::PlayerTeam, {1.0f, 0.0f, 0.0f}, "Fallen");
    fallen->alive = false;
    auto* friendly = TargetDummy::Create(Team::BotTeam_1, {1.5f, 0.0f, 0.0f}, "Friend");
    auto* far = TargetDummy::Create(Team::BotTeam_2, {6.0f, 0.0f, 0.0f}, "Far");
    auto* near = TargetDummy::Create(Team::PlayerTeam, {0.0f, 0.0f, -2.0f}, "Near");
    for (ABattleObject* object : std::vector<ABattleObject*>{fallen, friendly, far, near}) {
        finder->PutInAngerRange(object);
    }
    ASSERT_TRUE(finder->TryGetNearestTargetInAngerRange(nearest));
    EXPECT_EQ(nearest.TryGet(), near);
    EXPECT_EQ(finder->BattleObjectsInAngerRange().size(), 2u);
}

} // namespace
