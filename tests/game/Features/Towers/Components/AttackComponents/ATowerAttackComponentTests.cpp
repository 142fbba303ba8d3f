/*
 * Exercises the timing and bookkeeping of a tower's attack through the straight-bullet attack
 * component. The tests build a rig with one enemy, then let time run for timed volleys or call
 * AttackByClick for a tap. Both kinds of volley raise the same shot number, but only the timed one
 * restarts the cooldown. Tests that count taps set a cooldown of 100 seconds, which keeps timed
 * volleys out of their results.
 */
#include "Features/Bullets/Effects/HealingMainPointEffect.h"
#include "Features/Towers/Components/AttackComponents/TowerShotCounters.h"
#include "Features/Towers/Stats/CritDamageModifier.h"
#include "Features/Towers/Stats/TowerStatModifier.h"
#include "StraightAttackRig.h"
#include "engine/Rendering/ParticleSystem.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace AttackTests {
namespace {

using BulletTests::Bullets;
using Features::Towers::Components::AttackComponents::TowerShotCounters;
using Values = StraightBulletModeSettings::Values;

class TowerAttackTest : public StraightAttackTest {};

TEST_F(TowerAttackTest, FirstTimedVolleyWaitsAFullCooldownAndATapFiresAtOnceWithoutResettingIt) {
    Values values = Still({});
    values.attackCooldown = 0.5f;
    StraightAttackRig rig = RigWithEnemy(values);
    StraightBulletTowerAttackComponent& attack = rig.Attack();

    driver.RunForSeconds(0.4);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(attack.ShotNumber(), 0);

    const float cooldownBeforeTap = attack.CooldownTimer();
    attack.AttackByClick();
    EXPECT_EQ(Bullets().size(), 1u);
    EXPECT_EQ(attack.ShotNumber(), 1);
    EXPECT_FLOAT_EQ(attack.CooldownTimer(), cooldownBeforeTap);

    // 0.4 s and 0.15 s together pass the 0.5 s cooldown, so the second bullet is the timed one.
    // About 0.05 s of the new cooldown is then used up, which leaves roughly 0.45 s on the timer.
    driver.RunForSeconds(0.15);
    EXPECT_EQ(Bullets().size(), 2u);
    EXPECT_EQ(attack.ShotNumber(), 2);
    EXPECT_GT(attack.CooldownTimer(), 0.4f) << "the timed volley restarted the cooldown";
}

TEST_F(TowerAttackTest, CooldownModifierTakesEffectFromTheNextTimedVolley) {
    Values values = Still({});
    values.attackCooldown = 1.0f;
    StraightAttackRig rig = RigWithEnemy(values);
    rig.stats->AddModifier(std::make_shared<const Features::Towers::Stats::TowerStatModifier>(
        "haste",
        Features::Towers::Stats::TowerStatModifierData(Features::Towers::Stats::StatType::AttackCooldown,
                                                       Features::Towers::Stats::ModifierType::Multiplicative, 0.5f)));
    // The first volley comes at 1 s and the next one 1 * 0.5 = 0.5 s later, so the checks at 1.05
    // s and 1.55 s fall just behind them. Had the modifier shortened the running cooldown, two
    // volleys would be out by the first check.
    driver.RunForSeconds(1.05);
    EXPECT_EQ(rig.Attack().ShotNumber(), 1) << "the first cooldown was computed before the modifier";
    driver.RunForSeconds(0.5);
    EXPECT_EQ(rig.Attack().ShotNumber(), 2);
}

TEST_F(TowerAttackTest, CountersTallyVolleysShotsHitsAndCriticalHits) {
    Values values;
    values.attackCooldown = 100.0f;
    values.bulletSpeed = 30.0f;
    values.bulletsPerRow = 2;
    values.damage = 3.0f;
    StraightAttackRig rig = RigWithEnemy(values, {0, 0, 3});
    rig.stats->AddCritDamageModifier(std::make_shared<const Features::Towers::Stats::CritDamageModifier>(
        "sure", Features::Towers::Stats::CritDamageData(2.0f, 2.0f)));
    // The counters may already hold counts from elsewhere, so only the difference between two
    // snapshots is checked.
    const TowerShotCounters::Snapshot before = TowerShotCounters::Current().Counts();

    rig.Attack().AttackByClick();
    driver.RunForSeconds(0.5);

    const TowerShotCounters::Snapshot counted = TowerShotCounters::Current().Counts() - before;
    EXPECT_EQ(counted.volleys, 1);
    EXPECT_EQ(counted.shots, 2);
    EXPECT_EQ(counted.hits, 2);
    EXPECT_EQ(counted.criticalHits, 2);
    // 2 bullets * 3 damage * critical factor 2 = 12.
    EXPECT_FLOAT_EQ(enemy->damageTaken, 2 * 3.0f * 2.0f);
}

TEST_F(TowerAttackTest, BulletsCarryTheTowersEffectsForTheirVolleyNumber) {
    Values values = Still({});
    values.attackCooldown = 100.0f;
    StraightAttackRig rig = RigWithEnemy(values);
    Features::Bullets::Effects::HealingMainPointEffect everySecond(0.2f);
    // With 2, the effect goes to volleys whose number is a multiple of two: of the four taps
    // below, the second and the fourth.
    everySecond.SetShotNumberToUse(2);
    rig.stats->AddEffect(std::make_shared<const Features::Bullets::Effects::HealingMainPointEffect>(everySecond));

    std::vector<bool> carried;
    for (int volley = 1; volley <= 4; ++volley) {
        rig.Attack().AttackByClick();
        carried.push_back(Bullets().back()->HealingMainPointEffectProcessor().HasEffects());
    }
    EXPECT_EQ(carried, (std::vector<bool>{false, true, false, true}));
}

TEST_F(TowerAttackTest, PrepareEffectAppearsOncePerCooldownWhenTheVolleyIsNear) {
    Values values = Still({});
    values.attackCooldown = 1.0f;
    StraightAttackRig rig = RigWithEnemy(values);
    const char* text = R"({"root": {"name": "Prepare", "components": [{"type": "ParticleSystem"}]}})";
    rig.Attack().SetPrepareAttackEffect(
        Engine::PrefabRef<Engine::ParticleSystem>(BulletTests::ReadPrefab(text, "Tests/Prepare.prefab.json")), 0.3f);
    auto prepared = [&] { return rig.bullets->GetComponentsInChildren<Engine::ParticleSystem>().size(); };

    // With a 1 s cooldown and a lead of 0.3 s, the effect is due at about 0.7 s and again at 1.7
    // s. The checks come at 0.6, 0.8, 1.3 and 1.75 s. The first effect is still there at the end,
    // so the count is a running total.
    driver.RunForSeconds(0.6);
    EXPECT_EQ(prepared(), 0u);
    driver.RunForSeconds(0.2);
    EXPECT_EQ(prepared(), 1u);
    EXPECT_TRUE(rig.Attack().IsPreparingAttack());
    driver.RunForSeconds(0.5);
    EXPECT_EQ(prepared(), 1u) << "the volley cleared the flag; the next cooldown is not near yet";
    EXPECT_FALSE(rig.Attack().IsPreparingAttack());
    driver.RunForSeconds(0.45);
    EXPECT_EQ(prepared(), 2u);
}

} // namespace
} // namespace AttackTests
