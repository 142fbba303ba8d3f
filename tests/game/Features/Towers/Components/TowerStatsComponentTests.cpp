/*
 * Checks the store of modifiers and effects on a tower's base. Modifiers are told apart by object
 * and not by value, the same one may be added more than once, and the shot number decides which
 * effects a shot receives.
 */
#include "Features/Bullets/Effects/HealingMainPointEffect.h"
#include "Features/Towers/Components/TowerStatsComponent.h"
#include "Support/GameTest.h"
#include "engine/Objects/GameObject.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using Features::Towers::Components::TowerStatsComponent;
using namespace Features::Towers::Stats;
namespace Effects = Features::Bullets::Effects;

namespace {

class TowerStatsComponentTest : public GameTests::GameTest {
  protected:
    TowerStatsComponent* stats = Engine::GameObject::Create("Base")->AddComponent<TowerStatsComponent>();
};

TEST_F(TowerStatsComponentTest, RemovingTakesOutOneOccurrenceOfThatVeryObject) {
    const auto bonus = std::make_shared<TowerStatModifier>(
        "bonus", TowerStatModifierData(StatType::Damage, ModifierType::Additive, 2.0f));
    // Holds the same values as the bonus but is a separate object, so removing it must change
    // nothing.
    const auto twin = std::make_shared<TowerStatModifier>(*bonus);
    stats->AddModifier(bonus);
    stats->AddModifier(bonus);
    stats->AddModifier(nullptr);
    // The bonus counts twice and the null entry is ignored: 1 + 2 + 2 = 5. Removing the bonus once
    // below leaves 1 + 2 = 3.
    EXPECT_FLOAT_EQ(stats->CalcFinalStat(1.0f, StatType::Damage), 5.0f);
    stats->RemoveModifier(twin);
    EXPECT_EQ(stats->AppliedModifiers().size(), 2u) << "an equal copy is another object";
    stats->RemoveModifier(bonus);
    EXPECT_FLOAT_EQ(stats->CalcFinalStat(1.0f, StatType::Damage), 3.0f);

    const auto crit = std::make_shared<CritDamageModifier>("crit", CritDamageData(1.0f, 2.0f));
    stats->AddCritDamageModifier(crit);
    stats->RemoveCritDamageModifier(crit);
    EXPECT_TRUE(stats->AppliedCritDamageModifiers().empty());
}

TEST_F(TowerStatsComponentTest, EffectsForAShotFollowTheirShotNumber) {
    auto everyShot = std::make_shared<Effects::HealingMainPointEffect>();
    auto everyThird = std::make_shared<Effects::HealingMainPointEffect>();
    everyThird->SetShotNumberToUse(3);
    stats->AddEffect(everyShot);
    stats->AddEffect(everyThird);
    struct Case {
        int shot;
        std::size_t count;
    };
    // The first effect has no shot number set and comes with each shot; the second joins on
    // multiples of 3, here shots 3 and 6.
    for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{6, 2}, Case{7, 1}}) {
        EXPECT_EQ(stats->GetAllEffects(c.shot).size(), c.count) << "shot " << c.shot;
    }
    stats->RemoveEffect(everyShot);
    // Shot 3 would have had both effects, so the second one now stands first.
    EXPECT_EQ(stats->GetAllEffects(3).front(), everyThird);
}

} // namespace
