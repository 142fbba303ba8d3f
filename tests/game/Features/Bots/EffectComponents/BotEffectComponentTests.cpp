#include <gtest/gtest.h>

#include <memory>

#include "Features/Bots/EffectComponents/BotEffectComponent.h"
#include "Support/GameTest.h"
#include "../BotTestParts.h"

using Features::Bots::Bullets::Effects::DamageContinuousEffect;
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
};

TEST_F(BotEffectComponentTest, ReapplyingAnIdRestartsItsDurationInsteadOfStacking) {
    parts.bot->AddEffect(Slow("slow", 0.5f, 0.5f));
    driver.RunForSeconds(0.4);
    parts.bot->AddEffect(Slow("slow", 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(effects->CalculateFinalSpeed(2.0f), 1.0f);

    driver.RunForSeconds(0.4);
    EXPECT_TRUE(parts.bot->HasEffect("slow")) << "0.8 s after the first, 0.4 s after the refresh";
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
    parts.bot->TakeDamage(parts.stats->InitialHealth());
    parts.bot->AddEffect(Slow("haste", 5.0f, 2.0f));
    EXPECT_FALSE(parts.bot->HasEffect("haste"));
    EXPECT_TRUE(parts.bot->HasEffect("slow")) << "counted until the component's next step";
    driver.Step(1);
    EXPECT_FALSE(parts.bot->HasEffect("slow"));
}

} // namespace
