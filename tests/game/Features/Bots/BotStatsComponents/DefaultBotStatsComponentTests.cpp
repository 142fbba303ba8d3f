/*
 * Checks how a bot's stats take damage and what its death sets off. The event bus handlers and the
 * recording death component write into one journal, so the order of reward, death event and death
 * component can be compared directly. SetUp wires all of them before the first frame, which lets a
 * test hit the bot before or after its start.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/Services/Events/Impl/EventBus.h"
#include "Core/Services/Text/NumberText.h"
#include "Features/Events/GlobalEvents.h"
#include "Support/GameTest.h"
#include "../BotTestParts.h"

using Features::Bots::Shared::Team;
namespace GlobalEvents = Features::Events::GlobalEvents;

namespace {

class DefaultBotStatsComponentTest : public GameTests::GameTest {
protected:
    BotTests::BattleBotParts<> parts = BotTests::BattleBotParts<>::Create(Team::BotTeam_1);
    std::shared_ptr<Core::Services::Events::Impl::EventBus> bus = std::make_shared<Core::Services::Events::Impl::EventBus>();
    BotTests::Journal journal;
    Core::Services::Events::Subscription rewardHeard;
    Core::Services::Events::Subscription deathHeard;

    void SetUp() override {
        auto* death = parts.object->AddComponent<BotTests::RecordingDeath>();
        death->journal = &journal;
        parts.bot->SetDeathComponent(death);
        // The bus is handed over before Initialize, and the handlers subscribe to that same
        // instance.
        parts.bot->Construct(bus);
        parts.bot->Initialize(nullptr);
        rewardHeard =
            bus->Subscribe<GlobalEvents::AddExperienceRewardEvent>([this](GlobalEvents::AddExperienceRewardEvent& e) {
                journal.push_back("reward " + Core::Services::Text::NumberText::General(e.Value()));
            });
        deathHeard = bus->Subscribe<GlobalEvents::BotDiedEvent>(
            [this](GlobalEvents::BotDiedEvent&) { journal.push_back("died"); });
    }
};

TEST_F(DefaultBotStatsComponentTest, HitBeforeTheFirstFrameCountsAgainstFullHealth) {
    // The default health is 10, so 6 is left. The hit lands before Start has run, so health must
    // already be filled by then.
    parts.bot->TakeDamage(4.0f);
    EXPECT_TRUE(parts.bot->IsAlive());
    EXPECT_FLOAT_EQ(parts.stats->CurrentHealth(), 6.0f);

    driver.Step(1);
    EXPECT_FLOAT_EQ(parts.stats->CurrentHealth(), 6.0f) << "the start must not undo an earlier hit";
    EXPECT_TRUE(journal.empty());
}

TEST_F(DefaultBotStatsComponentTest, DeathPublishesRewardThenDeathThenFinishesTheBotOnce) {
    driver.Step(1);
    parts.bot->TakeDamage(4.0f);
    parts.bot->TakeDamage(6.0f);
    // The bot is already dead: 10 - 4 - 6 = 0. This extra hit must add no second reward or death
    // to the journal.
    parts.bot->TakeDamage(6.0f);

    EXPECT_FALSE(parts.bot->IsAlive());
    EXPECT_EQ(journal, (BotTests::Journal{"reward 3", "died", "death component"}));
}

} // namespace
