/*
 * Applies slowing and burning effects to a bot and checks its speed, its health and how long each
 * effect lasts. Effects enter through the bot's AddEffect, and the effect component keeps them by
 * id, runs their time frame by frame and multiplies their speed factors on request. Damage ticks
 * go to the bot's health, and a death under an effect can set off explosions around it. The tests
 * run the clock through the driver, so durations are simulated time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Features/Bots/EffectComponents/BotEffectComponent.h"
#include "Features/Bullets/Effects/DamageExplosionEffect.h"
#include "Support/GameTest.h"
#include "engine/Physics/SphereCollider.h"
#include "../BotTestParts.h"

using Features::Bullets::Effects::DamageContinuousEffect;
using Features::Bullets::Effects::DamageExplosionEffect;
using Features::Bots::EffectComponents::BotEffectComponent;
using Features::Bots::Shared::Team;

namespace {

class BotEffectComponentTest : public GameTests::GameTest {
protected:
    BotTests::BattleBotParts<> parts = BotTests::BattleBotParts<>::Create(Team::BotTeam_1);
    BotEffectComponent* effects = parts.object->AddComponent<BotEffectComponent>();

    void SetUp() override {
        parts.bot->SetEffectManager(effects);
        parts.bot->Initialize(nullptr);
    }
    static std::shared_ptr<DamageContinuousEffect> Slow(const char* id, float duration, float multiplier) {
        return std::make_shared<DamageContinuousEffect>(id, duration, multiplier);
    }
    // Made without a speed multiplier, so a burn touches only health; damage and delay are set
    // afterwards.
    static std::shared_ptr<DamageContinuousEffect> Burn(const char* id, float duration, float damage, float delay) {
        auto effect = std::make_shared<DamageContinuousEffect>(id, duration);
        effect->SetDamage(damage, delay);
        return effect;
    }
};

TEST_F(BotEffectComponentTest, SpeedIsTheProductOfEveryRunningMultiplierNeverBelowZero) {
    struct Case {
        const char* name;
        std::vector<float> multipliers;
        float speed;
    };
    // Starting from speed 4: 4 * 0.5 * 0.5 = 1, and 4 * 0.5 * 0 = 0. The last case gives 4 * 2 *
    // -1 = -8, which is held at 0 so that a bot never walks backwards.
    const Case cases[] = {
        {"two halves", {0.5f, 0.5f}, 1.0f},
        {"a stop", {0.5f, 0.0f}, 0.0f},
        {"a negative product", {2.0f, -1.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The effects last 5 seconds and no frame runs between cases, so the previous case's
        // multipliers would still count.
        effects->RemoveAllEffects();
        int id = 0;
        for (float multiplier : c.multipliers) {
            // Each multiplier gets an id of its own, "0", "1" and so on; under a shared id the
            // second would replace the first instead of multiplying with it.
            parts.bot->AddEffect(Slow(std::to_string(id++).c_str(), 5.0f, multiplier));
        }
        EXPECT_FLOAT_EQ(effects->CalculateFinalSpeed(4.0f), c.speed);
    }
}

// The frame in which the time runs out still counts towards a tick.
TEST_F(BotEffectComponentTest, DamageTicksOnlyWithBothDamageAndDelayAboveZero) {
    struct Case {
        const char* name;
        float damage;
        float delay;
        float healthLost;
    };
    // One second at a delay of 0.5 gives two ticks of 2, so 4 is lost. The second tick falls due
    // just as the effect ends.
    const Case cases[] = {
        {"two ticks in one second", 2.0f, 0.5f, 4.0f},
        {"no delay", 2.0f, 0.0f, 0.0f},
        {"no damage", 0.0f, 0.5f, 0.0f},
    };
    // Plenty of health, so no case kills the bot and ends its effect early.
    parts.stats->SetInitialHealth(1000.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Health is not refilled between cases, so each one measures its own loss.
        const float before = parts.stats->CurrentHealth();
        parts.bot->AddEffect(Burn(c.name, 1.0f, c.damage, c.delay));
        // Stops when the effect is gone; the check fails if it outlasts the limit.
        EXPECT_TRUE(driver.RunUntil([&] { return !parts.bot->HasEffect(c.name); }, 120));
        EXPECT_FLOAT_EQ(before - parts.stats->CurrentHealth(), c.healthLost);
    }
}

// A bot killed under an effect sets off its explosions once, on behalf of its enemies: they hit
// the dying bot's own side and spare the other.
TEST_F(BotEffectComponentTest, ATickThatKillsSetsOffTheDeathExplosionsOnceAgainstTheBotsOwnSide) {
    auto* ally = BotTests::TargetDummy::Create(Team::BotTeam_1, {1, 0, 0}, "Ally");
    auto* enemy = BotTests::TargetDummy::Create(Team::PlayerTeam, {-1, 0, 0}, "Enemy");
    for (auto* dummy : {ally, enemy}) {
        // The dummies have no collider of their own, and the explosion needs one to find them.
        dummy->gameObject().AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
    }
    // Equal to one burn tick, so the first tick, after 0.2 seconds, is the lethal one.
    parts.stats->SetInitialHealth(3.0f);
    auto burn = Burn("burn", 5.0f, 3.0f, 0.2f);
    burn->SetExplosionEffectsOnEnemyDeath({DamageExplosionEffect(2.0f, 7.0f)});
    parts.bot->AddEffect(burn);
    // Leaves time for several more ticks after the death; if the explosion went off again, the
    // ally would have lost 14 or more instead of 7.
    driver.RunForSeconds(1.0);
    EXPECT_FALSE(parts.bot->IsAlive());
    EXPECT_FLOAT_EQ(ally->damageTaken, 7.0f);
    EXPECT_FLOAT_EQ(enemy->damageTaken, 0.0f);
}

TEST_F(BotEffectComponentTest, ReapplyingAnIdRestartsItsDurationInsteadOfStacking) {
    parts.bot->AddEffect(Slow("slow", 0.5f, 0.5f));
    driver.RunForSeconds(0.4);
    parts.bot->AddEffect(Slow("slow", 0.5f, 0.5f));
    // Two stacked slows would give 2 * 0.5 * 0.5 = 0.5; the expected 1 means only one is counted.
    EXPECT_FLOAT_EQ(effects->CalculateFinalSpeed(2.0f), 1.0f);

    driver.RunForSeconds(0.4);
    EXPECT_TRUE(parts.bot->HasEffect("slow")) << "0.8 s after the first, 0.4 s after the refresh";
    // Now 0.6 seconds after the refresh, past the duration of 0.5, so the slow ends and full speed
    // returns.
    driver.RunForSeconds(0.2);
    EXPECT_FALSE(parts.bot->HasEffect("slow"));
    EXPECT_FLOAT_EQ(effects->CalculateFinalSpeed(2.0f), 2.0f);
}

TEST_F(BotEffectComponentTest, EffectsWithoutIdOrOnADeadBotAreIgnoredAndDeathEndsRunningOnes) {
    parts.bot->AddEffect(Slow("", 5.0f, 0.5f));
    parts.bot->AddEffect(nullptr);
    EXPECT_FALSE(parts.bot->HasEffect(""));
    EXPECT_FLOAT_EQ(effects->CalculateFinalSpeed(1.0f), 1.0f);

    parts.bot->AddEffect(Slow("slow", 5.0f, 0.5f));
    // A hit of the full initial health is exactly lethal.
    parts.bot->TakeDamage(parts.stats->InitialHealth());
    parts.bot->AddEffect(Slow("haste", 5.0f, 2.0f));
    EXPECT_FALSE(parts.bot->HasEffect("haste"));
    EXPECT_TRUE(parts.bot->HasEffect("slow")) << "counted until the component's next step";
    // Death does not clear the effects itself; the component drops them the next time it runs.
    driver.Step(1);
    EXPECT_FALSE(parts.bot->HasEffect("slow"));
}

} // namespace
