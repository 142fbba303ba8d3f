/*
 * Checks who counts as an enemy and which references an attacker accepts as a target. Each battle
 * object sits on a game object of its own, and both tests loop over a table of cases, streaming
 * the team numbers or the case name so that a failure points to its row. The second test first
 * brings its dead, fallen and destroyed targets into that condition, then runs a frame before it
 * asks the attacker about them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Features/Bots/Shared/ABattleObject.h"
#include "Features/MainPoints/MainPoint.h"
#include "Support/GameTest.h"
#include "../BotTestParts.h"

using Features::Bots::Shared::ABattleObject;
using Features::Bots::Shared::Team;

namespace {

// Answers alive and ignores damage, so a result can vary only with the team and with whether the
// object still exists.
class StubTarget final : public ABattleObject {
public:
    Engine::Vector3 Position() const override { return transform().position(); }
    bool IsAlive() const override { return true; }
    void TakeDamage(float) override {}
    void AddEffect(DamageEffect) override {}
    bool HasEffect(const std::string&) const override { return false; }
};

StubTarget* MakeTarget(Team team) {
    auto* target = Engine::GameObject::Create("Target")->AddComponent<StubTarget>();
    target->SetTeam(team);
    return target;
}

class BattleObjectTest : public GameTests::GameTest {};

TEST_F(BattleObjectTest, TeamsDifferMeansEnemiesAndEnemyTeamFollowsTheFirstBotTeam) {
    struct Case {
        Team self;
        Team other;
        bool enemies;
    };
    const std::vector<Case> cases = {
        {Team::BotTeam_1, Team::BotTeam_2, true},  {Team::BotTeam_2, Team::BotTeam_1, true},
        {Team::PlayerTeam, Team::BotTeam_1, true}, {Team::BotTeam_2, Team::PlayerTeam, true},
        {Team::BotTeam_1, Team::BotTeam_1, false}, {Team::PlayerTeam, Team::PlayerTeam, false},
    };
    for (const Case& c : cases) {
        StubTarget* self = MakeTarget(c.self);
        // The overloads by object and by team have to agree on each row.
        EXPECT_EQ(self->IsEnemy(MakeTarget(c.other)), c.enemies) << int(c.self) << " vs " << int(c.other);
        EXPECT_EQ(self->IsEnemy(c.other), c.enemies) << int(c.self) << " vs " << int(c.other);
    }

    // Unlike IsEnemy, this mapping is not symmetric: BotTeam_2 gets BotTeam_1, while BotTeam_1
    // gets PlayerTeam.
    const std::vector<std::pair<Team, Team>> enemyTeams = {
        {Team::PlayerTeam, Team::BotTeam_1}, {Team::BotTeam_1, Team::PlayerTeam}, {Team::BotTeam_2, Team::BotTeam_1}};
    for (const auto& [team, enemy] : enemyTeams) {
        EXPECT_EQ(MakeTarget(team)->GetEnemyTeam(), enemy) << int(team);
    }
}

TEST_F(BattleObjectTest, ValidTargetIsAnExistingLivingEnemy) {
    StubTarget* attacker = MakeTarget(Team::BotTeam_1);

    auto deadBot = BotTests::BattleBotParts<>::Create(Team::BotTeam_2, "DeadBot");
    deadBot.bot->Initialize(nullptr);
    deadBot.bot->TakeDamage(deadBot.stats->InitialHealth());

    auto* fallenMainPoint = Engine::GameObject::Create("MainPoint")->AddComponent<Features::MainPoints::MainPoint>();
    fallenMainPoint->SetTeam(Team::PlayerTeam);
    fallenMainPoint->Initialize(10.0f);
    // 20 damage against 10 health brings the point down, yet its row below still expects a valid
    // target.
    fallenMainPoint->TakeDamage(20.0f);

    Engine::Ref<ABattleObject> destroyed = MakeTarget(Team::BotTeam_2);
    // The Ref reads as empty once the object is gone, where a raw pointer would dangle; the step
    // lets the destruction take place.
    Engine::Object::Destroy(&destroyed->gameObject());
    driver.Step(1);

    struct Case {
        std::string name;
        Engine::Ref<ABattleObject> target;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"living enemy of the other bot team", MakeTarget(Team::BotTeam_2), true},
        {"same team", MakeTarget(Team::BotTeam_1), false},
        {"dead bot", deadBot.bot, false},
        {"destroyed object", destroyed, false},
        {"unset reference", Engine::Ref<ABattleObject>(), false},
        {"fallen main point of another team", fallenMainPoint, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(attacker->IsValidTarget(c.target), c.valid) << c.name;
    }
}

} // namespace
