/*
 * Checks how the electric attack builds a chain of targets and how that chain strikes, fades and
 * hands out its effects. One group of tests runs only the target search and compares the names of
 * the links. The other taps at a single current target, which makes a chain under the bullets
 * container, and then lets time run while the targets record hits, damage and effects. The links
 * are fixed when the attack starts: a target that dies later stays in its slot but gets nothing
 * more. Taps drive the attacks, so timed ones are held off by a long cooldown.
 */
#include "Features/Towers/Stats/CritDamageModifier.h"
#include "ModeAttackRig.h"
#include "Support/GameTest.h"
#include "engine/Physics/SphereCollider.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace ModeTests {
namespace {

using BulletTests::HealthTarget;
using BulletTests::MakeTarget;
using Engine::Vector3;
using Values = ElectricModeSettings::Values;

ElectricModeSettings Mode(Values values) {
    if (!values.electricChainPrefab) {
        values.electricChainPrefab = ChainPrefab();
    }
    values.attackCooldown = 100.0f; // the tests fire by tapping
    return ElectricModeSettings(std::move(values));
}

class ElectricAttackTest : public GameTests::GameTest {
  protected:
    ElectricRig rig = ElectricRig::Build(Mode({}));

    // Runs only the target search, without a tap or a chain, so `mode` need not be the one set on
    // the rig. A null link would show up as "<absent>" instead of being dropped.
    std::vector<std::string> LinkNames(const HealthTarget* first, const ElectricModeSettings& mode) {
        std::vector<std::string> names;
        for (const auto& link : rig.AttackComponent().FindChainTargets(const_cast<HealthTarget*>(first), mode)) {
            names.push_back(link ? link->gameObject().name() : "<absent>");
        }
        return names;
    }

    // Taps once at `first` (the only current target) and returns the chain it made.
    ElectricChain* FireAt(HealthTarget* first) {
        rig.AddEnemy(*first);
        // The added enemy is a current target only from the next frame, so the tap has to follow
        // the step.
        driver.Step(1);
        rig.AttackComponent().AttackByClick();
        const auto chains = Chains();
        return chains.empty() ? nullptr : chains.back();
    }
};

TEST_F(ElectricAttackTest, ChainHopsToTheNearestFurtherEnemyWithinRange) {
    struct Enemy {
        const char* name;
        Vector3 position;
        Team team = Team::BotTeam_1;
        float health = 100.0f;
    };
    struct Case {
        const char* what;
        std::vector<Enemy> enemies; // the first is the initial target
        int maxTargets;
        std::vector<std::string> links;
    };
    // In the first case C is 6 units from A, too far for one hop, and is reached only through B at
    // 3; it is also created before B, so creation order can't explain the result. The ally and the
    // dead enemy stand nearer to A than B does, so a missing filter would change the names. High
    // is 4.5 units straight above A: measured on the ground it would be at distance 0 and win over
    // Low at 4.
    const std::vector<Case> cases = {
        {"a row 3 apart, hop by hop", {{"A", {0, 0, 0}}, {"C", {6, 0, 0}}, {"B", {3, 0, 0}}}, 3, {"A", "B", "C"}},
        {"the next one beyond the range", {{"A", {0, 0, 0}}, {"B", {6, 0, 0}}}, 3, {"A"}},
        {"no more links than MaxTargets", {{"A", {0, 0, 0}}, {"B", {1, 0, 0}}, {"C", {2, 0, 0}}}, 2, {"A", "B"}},
        {"MaxTargets 0 keeps the first target", {{"A", {0, 0, 0}}, {"B", {1, 0, 0}}}, 0, {"A"}},
        {"allies and the dead are skipped",
         {{"A", {0, 0, 0}},
          {"Ally", {1, 0, 0}, Team::PlayerTeam},
          {"Dead", {1, 0, 1}, Team::BotTeam_1, 0.0f},
          {"B", {2, 0, 0}}},
         3,
         {"A", "B"}},
        {"distance is 3D", {{"A", {0, 0, 0}}, {"High", {0, 4.5f, 0}}, {"Low", {4, 0, 0}}}, 2, {"A", "Low"}},
        {"a dead initial target gives no chain", {{"A", {0, 0, 0}, Team::BotTeam_1, 0.0f}, {"B", {1, 0, 0}}}, 3, {}},
        {"an allied initial target gives no chain", {{"A", {0, 0, 0}, Team::PlayerTeam}, {"B", {1, 0, 0}}}, 3, {}},
    };
    for (const Case& chain : cases) {
        SCOPED_TRACE(chain.what);
        std::vector<HealthTarget*> made;
        for (const Enemy& enemy : chain.enemies) {
            made.push_back(MakeTarget(enemy.name, enemy.position + Vector3{0, 0, 50}, enemy.team, enemy.health));
        }
        Values values;
        values.maxTargets = chain.maxTargets;
        EXPECT_EQ(LinkNames(made.front(), Mode(values)), chain.links);
        // The cases share one place, so enemies left over from one would become links in the next.
        // The step below lets them disappear first.
        for (HealthTarget* target : made) {
            Engine::Object::Destroy(&target->gameObject());
        }
        driver.Step(1);
    }
}

TEST_F(ElectricAttackTest, EqualDistancesGoToTheColliderTheQueryReturnsFirst) {
    HealthTarget* first = MakeTarget("A", {0, 0, 0});
    // This one and "Later" both stand exactly 2 units from A, so a candidate at an equal distance
    // must not replace the one already found.
    MakeTarget("Earlier", {0, 0, 2});
    MakeTarget("Later", {2, 0, 0});
    Values values;
    values.maxTargets = 2;
    EXPECT_EQ(LinkNames(first, Mode(values)), (std::vector<std::string>{"A", "Earlier"}));
}

TEST_F(ElectricAttackTest, HopSearchSeesOnlyTheFirstSixtyColliders) {
    HealthTarget* first = MakeTarget("A", {0, 0, 0});
    // Makes one rock fewer than the buffer holds. The 59 rocks and A's own collider fill its 60
    // places, so the enemy created after them is not seen, although it is alive and only 1 unit
    // away.
    for (std::size_t i = 0; i + 1 < ElectricTowerAttackComponent::OVERLAP_BUFFER_SIZE; ++i) {
        Engine::GameObject::Create("Rock")->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
    }
    MakeTarget("Hidden", {1, 0, 0}); // the 61st collider in range
    EXPECT_EQ(LinkNames(first, Mode({})), (std::vector<std::string>{"A"}));
}

TEST_F(ElectricAttackTest, TicksFallByTheChainFactorPerLinkForTheWholeDuration) {
    HealthTarget* a = MakeTarget("A", {0, 0, 10});
    HealthTarget* b = MakeTarget("B", {3, 0, 10});
    HealthTarget* c = MakeTarget("C", {6, 0, 10});
    ElectricChain* chain = FireAt(a);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->transform().parent(), &rig.bullets->transform());
    EXPECT_EQ(chain->OwnerTeam(), Team::PlayerTeam);
    EXPECT_EQ(chain->LightningLines().size(), 9u) << "3 lines for each of 3 links";

    driver.RunForSeconds(0.21);
    EXPECT_EQ(a->hits, 1) << "the first tick comes one interval after the start";
    driver.RunForSeconds(3.0);

    // The last tick can fall just before or just after the end of the strike, so 9 and 10 are both
    // accepted. The links are struck together, so their counts must still agree.
    EXPECT_GE(a->hits, 9);
    EXPECT_LE(a->hits, 10);
    EXPECT_EQ(b->hits, a->hits);
    EXPECT_EQ(c->hits, a->hits);
    EXPECT_FLOAT_EQ(a->damageTaken, 1.0f * static_cast<float>(a->hits));
    // Each link multiplies the damage by 0.6 once more: 1 for A, 0.6 for B and 0.6 * 0.6 = 0.36
    // for C.
    EXPECT_FLOAT_EQ(b->damageTaken / static_cast<float>(b->hits), 0.6f);
    EXPECT_FLOAT_EQ(c->damageTaken / static_cast<float>(c->hits), 0.36f);
    EXPECT_TRUE(Chains().empty()) << "struck, faded and gone";
}

TEST_F(ElectricAttackTest, DeadMiddleLinkGoesDarkAndTheLastOneKeepsItsFactor) {
    HealthTarget* a = MakeTarget("A", {0, 0, 10});
    HealthTarget* b = MakeTarget("B", {3, 0, 10});
    HealthTarget* c = MakeTarget("C", {6, 0, 10});
    ElectricChain* chain = FireAt(a);
    ASSERT_NE(chain, nullptr);
    // B dies after the chain was made, so it already holds the middle slot.
    b->health = 0.0f;
    driver.RunForSeconds(0.5);

    chain->UpdateLightningVisuals();
    const auto& lines = chain->LightningLines();
    ASSERT_EQ(lines.size(), 9u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // i / 3 is the link a line belongs to: 0 to 2 the first, 3 to 5 the second, 6 to 8 the
        // third. Only the middle three are off.
        EXPECT_EQ(lines[i]->enabled(), i / 3 != 1) << "line " << i;
    }
    EXPECT_EQ(lines[6]->GetPosition(0), a->Position()) << "the last link joins the first";
    EXPECT_EQ(lines[6]->GetPosition(lines[6]->positionCount() - 1), c->Position());
    ASSERT_GT(c->hits, 0);
    // The factor follows the slot in the chain, not the number of links alive. If C moved up into
    // B's place, it would take 0.6 a tick.
    EXPECT_FLOAT_EQ(c->damageTaken, 0.36f * static_cast<float>(c->hits));
    EXPECT_EQ(b->hits, 0);
}

TEST_F(ElectricAttackTest, EffectsAreHandedOutWhenTheChainEndsOnlyToLinksStillAlive) {
    using Features::Bullets::Effects::DamageContinuousEffect;
    struct Case {
        const char* what;
        bool allDie;
        std::size_t onA, onB, onC;
    };
    for (const Case& end : std::vector<Case>{{"all alive", false, 1, 2, 2}, {"all dead", true, 0, 0, 0}}) {
        SCOPED_TRACE(end.what);
        Values values;
        values.attackDuration = 0.5f;
        values.damageContinuousEffectsOnFirstTarget = {DamageContinuousEffect("first", 1.0f)};
        // Two effects here against one for the first target, so the counts alone show which list a
        // link was given.
        values.damageContinuousEffectsOnOtherTargets = {DamageContinuousEffect("other1", 1.0f),
                                                        DamageContinuousEffect("other2", 1.0f)};
        rig.AttackComponent().SetDefaultMode(Mode(values));
        HealthTarget* a = MakeTarget("A", {0, 0, 10});
        HealthTarget* b = MakeTarget("B", {3, 0, 10});
        HealthTarget* c = MakeTarget("C", {6, 0, 10});
        ASSERT_NE(FireAt(a), nullptr);
        if (end.allDie) {
            a->health = b->health = c->health = 0.0f;
        }
        // The strike lasts 0.5 s, so the checks at 0.45 s and 0.65 s lie on either side of its
        // end.
        driver.RunForSeconds(0.45);
        EXPECT_TRUE(a->effects.empty()) << "nothing before the end";
        driver.RunForSeconds(0.2);
        EXPECT_EQ(a->effects.size(), end.onA);
        EXPECT_EQ(b->effects.size(), end.onB);
        EXPECT_EQ(c->effects.size(), end.onC);
        if (!a->effects.empty()) {
            EXPECT_EQ(a->effects[0]->EffectStringId(), "first");
            EXPECT_EQ(c->effects[1]->EffectStringId(), "other2");
        }
        driver.RunForSeconds(1.0);
        EXPECT_TRUE(Chains().empty());
        for (HealthTarget* target : {a, b, c}) {
            // The finder must let go of its targets before they are destroyed, and the next case
            // must tap at its own A, not at one from this case.
            rig.finder->ClearCurrentTargets();
            Engine::Object::Destroy(&target->gameObject());
        }
        driver.Step(1);
    }
}

TEST_F(ElectricAttackTest, EveryAttackAddsAChainBesideTheOnesStillStriking) {
    HealthTarget* a = MakeTarget("A", {0, 0, 10});
    FireAt(a);
    driver.RunForSeconds(0.3);
    // The first chain is still striking after 0.3 s. The second attack must neither replace it nor
    // cut it short, unlike a new artillery attack, which drops the unfired rest of the old salvo.
    rig.AttackComponent().AttackByClick();
    EXPECT_EQ(Chains().size(), 2u);
}

TEST_F(ElectricAttackTest, AreaIsLeftOnTheLastLiveLinkWithTheTowersTeamAndLifetime) {
    const std::string area = R"({"root": {"name": "Area", "components": [{"type": "TestArea"}]}})";
    Values values;
    values.createAreaOnLastTarget = true;
    values.areaEffectForLastTargetPrefab = Engine::PrefabRef<Features::AreaEffects::Components::AAreaEffectComponent>(
        ReadModePrefab(area, "Tests/Area.prefab.json"));
    values.areaEffectLifeTime = 0.7f;
    rig.AttackComponent().SetDefaultMode(Mode(values));
    HealthTarget* a = MakeTarget("A", {0, 0, 10});
    MakeTarget("B", {3, 0, 10});
    FireAt(a);
    // No frame is stepped after the tap, so the area has to appear with the attack itself and not
    // when the chain ends. B is the last link, which gives the position (3, 0, 10).
    const auto areas = Engine::Runtime::Instance().FindObjectsOfType<TestArea>();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0]->transform().position(), (Vector3{3, 0, 10}));
    EXPECT_EQ(areas[0]->transform().parent(), &rig.bullets->transform());
    EXPECT_EQ(areas[0]->team(), Team::PlayerTeam);
    EXPECT_TRUE(areas[0]->UseLifeTime());
    EXPECT_FLOAT_EQ(areas[0]->LifeTime(), 0.7f);
}

TEST_F(ElectricAttackTest, OneCriticalRollServesEveryTickOnEveryLink) {
    rig.stats->AddCritDamageModifier(std::make_shared<const Features::Towers::Stats::CritDamageModifier>(
        "test", Features::Towers::Stats::CritDamageData(1.0f, 2.0f)));
    HealthTarget* a = MakeTarget("A", {0, 0, 10});
    HealthTarget* b = MakeTarget("B", {3, 0, 10});
    ElectricChain* chain = FireAt(a);
    ASSERT_NE(chain, nullptr);
    // The critical factor is already part of the chain's base damage, 1 * 2 = 2, so the ticks need
    // no roll of their own. B then takes 2 * 0.6 = 1.2 a tick.
    EXPECT_FLOAT_EQ(chain->BaseDamage(), 2.0f);
    EXPECT_TRUE(chain->IsCriticalShot());
    driver.RunForSeconds(1.0);
    ASSERT_GT(a->hits, 1);
    EXPECT_FLOAT_EQ(a->damageTaken, 2.0f * static_cast<float>(a->hits));
    EXPECT_FLOAT_EQ(b->damageTaken, 1.2f * static_cast<float>(b->hits));
}

} // namespace
} // namespace ModeTests
