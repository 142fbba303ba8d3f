/*
 * Checks the arithmetic of StatCalculator: how modifiers combine into a final stat, when health
 * gates them, how crits roll and what happens to NaN or infinite input. The tests build small
 * lists with Modifier and Crit and compare results with hand-computed values. Most calls pass the
 * health fraction directly; one test leaves it out so that the scene's MainPoint decides. The crit
 * tests also depend on the engine's shared random state, which they seed, save and restore
 * themselves.
 */
#include "Features/MainPoints/MainPoint.h"
#include "Features/Towers/Stats/StatCalculator.h"
#include "Support/GameTest.h"
#include "engine/Math/Random.h"
#include "engine/Objects/GameObject.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

using namespace Features::Towers::Stats;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// With the defaults the modifier is not gated by health, so threshold matters only when
// checkHealth is true.
TowerStatModifierPtr Modifier(StatType stat, ModifierType type, float value, bool checkHealth = false,
                              float threshold = 1.0f) {
    return std::make_shared<TowerStatModifier>("m", TowerStatModifierData(stat, type, value), checkHealth, threshold);
}

CritDamageModifierPtr Crit(float chance, float multiplier) {
    return std::make_shared<CritDamageModifier>("c", CritDamageData(chance, multiplier));
}

class StatCalculatorTest : public GameTests::GameTest {};

TEST_F(StatCalculatorTest, KindsApplyAdditiveThenMultiplicativeThenPercentageWhateverTheListOrder) {
    std::vector<TowerStatModifierPtr> modifiers{Modifier(StatType::Damage, ModifierType::Additive, 5.0f),
                                                Modifier(StatType::Damage, ModifierType::Multiplicative, 2.0f),
                                                Modifier(StatType::Damage, ModifierType::Percentage, 0.5f)};
    // next_permutation visits the full set of orders only when it starts from the sorted one. The
    // sort and the permutation both compare the shared pointers, not the modifiers, so the three
    // distinct objects give six orders.
    std::sort(modifiers.begin(), modifiers.end());
    do {
        // (10 + 5) * 2 * (1 + 0.5) = 45 in any list order. Multiplying before adding would give 10
        // * 2 + 5 = 25 ahead of the percentage, hence 37.5.
        EXPECT_FLOAT_EQ(StatCalculator::CalcFinalStat(10.0f, StatType::Damage, modifiers, {}, 1.0f), 45.0f);
    } while (std::next_permutation(modifiers.begin(), modifiers.end()));
}

TEST_F(StatCalculatorTest, OnlyModifiersOfTheStatApplyAndAPercentageCanLower) {
    const TowerStatModifierList modifiers{Modifier(StatType::Damage, ModifierType::Additive, 100.0f),
                                          Modifier(StatType::AttackCooldown, ModifierType::Percentage, -0.2f),
                                          Modifier(StatType::AttackCooldown, ModifierType::Additive, 1.0f)};
    // (1 + 1) * (1 - 0.2) = 1.6, although the percentage stands before the additive in the list.
    // The Damage entry of 100 would be obvious in the result if it leaked in.
    EXPECT_FLOAT_EQ(StatCalculator::CalcFinalStat(1.0f, StatType::AttackCooldown, modifiers, {}, 1.0f), 1.6f);
    EXPECT_FLOAT_EQ(StatCalculator::CalcFinalStat(7.0f, StatType::BulletSpeed, modifiers, {}, 1.0f), 7.0f);
}

TEST_F(StatCalculatorTest, HealthCheckedModifierAppliesOnlyAtOrBelowItsThreshold) {
    const TowerStatModifierList modifiers{Modifier(StatType::Damage, ModifierType::Additive, 5.0f, true, 0.5f)};
    struct Case {
        float health;
        float expected;
    };
    // The threshold is inclusive: 0.5 gets the bonus and gives 15, while 0.51 stays at 10.
    for (const Case& c : {Case{1.0f, 10.0f}, Case{0.51f, 10.0f}, Case{0.5f, 15.0f}, Case{0.0f, 15.0f}}) {
        EXPECT_FLOAT_EQ(StatCalculator::CalcFinalStat(10.0f, StatType::Damage, modifiers, {}, c.health), c.expected)
            << "health " << c.health;
    }
}

TEST_F(StatCalculatorTest, GateFollowsTheScenesMainPointAndAppliesWithoutOne) {
    const TowerStatModifierList modifiers{Modifier(StatType::Damage, ModifierType::Additive, 5.0f, true, 0.5f)};
    // This call passes no health, and no MainPoint exists yet, so the gated bonus applies.
    EXPECT_FLOAT_EQ(StatCalculator::CalcFinalStat(10.0f, StatType::Damage, modifiers, {}), 15.0f);

    auto* mainPoint = Engine::GameObject::Create("MainPoint")->AddComponent<Features::MainPoints::MainPoint>();
    // From here the gate uses the point's share of its initial health: 100 of 100 is above 0.5,
    // damage of 50 brings it exactly to 0.5, and healing 10 lifts it to 0.6 and closes the gate
    // again.
    mainPoint->Initialize(100.0f);
    EXPECT_FLOAT_EQ(StatCalculator::CalcFinalStat(10.0f, StatType::Damage, modifiers, {}), 10.0f);
    mainPoint->TakeDamage(50.0f);
    EXPECT_FLOAT_EQ(StatCalculator::CalcFinalStat(10.0f, StatType::Damage, modifiers, {}), 15.0f);
    mainPoint->Heal(10.0f);
    EXPECT_FLOAT_EQ(StatCalculator::CalcFinalStat(10.0f, StatType::Damage, modifiers, {}), 10.0f);
}

TEST_F(StatCalculatorTest, EveryCritRollsOnceAndHitsMultiply) {
    const CritDamageModifierList crits{Crit(0.5f, 2.0f), Crit(0.5f, 3.0f)};
    int counts[4] = {0, 0, 0, 0}; // x1, x2, x3, x6
    Engine::Random::InitState(7);
    for (int i = 0; i < 400; ++i) {
        // The two rolls are read ahead and the state is then put back, so the calculator draws the
        // same numbers. This matches only if it rolls once per crit, in list order, with a hit
        // when the roll is below the chance.
        const Engine::RandomState before = Engine::Random::state();
        const float first = Engine::Random::value();
        const float second = Engine::Random::value();
        const float expected = 10.0f * (first < 0.5f ? 2.0f : 1.0f) * (second < 0.5f ? 3.0f : 1.0f);
        Engine::Random::SetState(before);
        const float damage = StatCalculator::CalcFinalStat(10.0f, StatType::Damage, {}, crits, 1.0f);
        ASSERT_FLOAT_EQ(damage, expected);
        // The first crit adds 1 to the index and the second adds 2, so a double hit lands in slot
        // 3, the x6 outcome.
        counts[(first < 0.5f ? 1 : 0) + (second < 0.5f ? 2 : 0)]++;
    }
    for (const int count : counts) {
        // About 100 of the 400 draws are expected in a slot, so 60 leaves room for chance, and the
        // fixed seed keeps the counts the same between runs.
        EXPECT_GT(count, 60); // each outcome is a quarter of the draws
    }
}

TEST_F(StatCalculatorTest, CritChanceBoundsAndNonDamageStatsDrawNothing) {
    Engine::Random::InitState(3);
    EXPECT_FLOAT_EQ(StatCalculator::CalcFinalCritDamage(10.0f, {Crit(0.0f, 9.0f)}), 10.0f);
    EXPECT_FLOAT_EQ(StatCalculator::CalcFinalCritDamage(10.0f, {Crit(1.0f, 2.0f)}), 20.0f);

    // A crit with chance 1 would turn 4 into 8 if it reached these stats. Comparing the state
    // afterwards also catches a roll whose result was thrown away.
    const Engine::RandomState before = Engine::Random::state();
    for (StatType stat : {StatType::BulletSpeed, StatType::AttackCooldown, StatType::ExtraTargetCount}) {
        EXPECT_FLOAT_EQ(StatCalculator::CalcFinalStat(4.0f, stat, {}, {Crit(1.0f, 2.0f)}, 1.0f), 4.0f);
    }
    EXPECT_EQ(Engine::Random::state(), before);
}

TEST_F(StatCalculatorTest, NonsenseNeverBecomesNaN) {
    struct Case {
        const char* name;
        float base;
        TowerStatModifierList modifiers;
        CritDamageModifierList crits;
        float health;
        float expected;
    };
    // A step whose result would be NaN leaves the running value as it was, so Inf * 0 and Inf +
    // -Inf both keep Inf. NaN base and NaN health are read as 0 instead, which is why the gated
    // bonus applies in the health case: 0 <= 0.5 gives 1 + 1 = 2.
    const std::vector<Case> cases{
        {"NaN base counts as 0", NaN, {Modifier(StatType::Damage, ModifierType::Additive, 2.0f)}, {}, 1.0f, 2.0f},
        {"NaN value is skipped", 3.0f, {Modifier(StatType::Damage, ModifierType::Multiplicative, NaN)}, {}, 1.0f, 3.0f},
        {"infinity times zero is skipped",
         Inf,
         {Modifier(StatType::Damage, ModifierType::Multiplicative, 0.0f)},
         {},
         1.0f,
         Inf},
        {"opposite infinities are skipped",
         Inf,
         {Modifier(StatType::Damage, ModifierType::Additive, -Inf)},
         {},
         1.0f,
         Inf},
        {"NaN health counts as 0",
         1.0f,
         {Modifier(StatType::Damage, ModifierType::Additive, 1.0f, true, 0.5f)},
         {},
         NaN,
         2.0f},
        {"NaN crit multiplier is skipped", 5.0f, {}, {Crit(1.0f, NaN)}, 1.0f, 5.0f},
        {"absent entries are skipped", 5.0f, {nullptr}, {nullptr}, 1.0f, 5.0f},
    };
    for (const Case& c : cases) {
        const float value = StatCalculator::CalcFinalStat(c.base, StatType::Damage, c.modifiers, c.crits, c.health);
        EXPECT_FALSE(std::isnan(value)) << c.name;
        // Exact comparison, because EXPECT_FLOAT_EQ works in units of last place and would accept
        // the largest finite float for infinity.
        EXPECT_EQ(value, c.expected) << c.name;
    }
}

} // namespace
