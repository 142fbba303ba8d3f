/*
 * Follows a bot's death from the lethal hit to the removal of its object. The stats display, the
 * event handlers and the particle check all write into one journal, which fixes the order:
 * numbers, dead flag, reward, death event, then particle and removal. Other tests send further
 * hits during and after the death, or leave out the particle prefab. SetUp runs the first frame
 * and clears the journal, so each test sees only its own hits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "Core/Services/Events/Impl/EventBus.h"
#include "Core/Services/Text/NumberText.h"
#include "Features/Bots/DeathComponents/DestroyWithParticleDeathComponent.h"
#include "Features/Bots/UiComponents/ABotStatsUiComponent.h"
#include "Features/Events/GlobalEvents.h"
#include "Support/GameTest.h"
#include "engine/Assets/ContentReader.h"
#include "engine/Assets/Prefab.h"
#include "engine/Rendering/RenderingClasses.h"
#include "engine/Runtime/Runtime.h"
#include "../BotTestParts.h"

using BotTests::Journal;
using Features::Bots::DeathComponents::DestroyWithParticleDeathComponent;
using Features::Bots::Shared::Team;
namespace GlobalEvents = Features::Events::GlobalEvents;

namespace {

/// Journals the numbers a bot shows; can hit the bot again while it announces its death.
class RecordingStatsUi final : public Features::Bots::UiComponents::ABotStatsUiComponent {
public:
    Journal* journal = nullptr;
    // Set by a test to send one more hit from inside the death announcement; null means no such
    // hit.
    Features::Bots::MainComponents::ABot* hitBackOnDeath = nullptr;
    void UpdateHealth(float fraction) override { Write("health " + Core::Services::Text::NumberText::General(fraction)); }
    void ShowDamage(float damage) override { Write("damage " + Core::Services::Text::NumberText::General(damage)); }
    void ShowExp(float exp) override { Write("exp " + Core::Services::Text::NumberText::General(exp)); }
    void ForceShowAccumulatedDamage() override {
        Write("numbers shown");
        // Cleared before the hit is sent, so if the announcement were wrongly repeated, it could
        // not hit again and recurse without end.
        if (auto* bot = std::exchange(hitBackOnDeath, nullptr)) {
            bot->TakeDamage(100.0f);
        }
    }

private:
    void Write(const std::string& line) {
        if (journal) {
            journal->push_back(line);
        }
    }
};

// Builds a one-object particle prefab from text, so the tests need no asset on disk. The rendering
// classes are registered first because the text names ParticleSystem.
Engine::PrefabRef<Engine::ParticleSystem> PuffPrefab() {
    Engine::RegisterRenderingClasses();
    const char* file = "Tests/Puff.prefab.json";
    const char* text = R"({"root": {"name": "Puff", "components": [{"type": "ParticleSystem"}]}})";
    auto tree = Engine::ContentReader::ReadPrefab(Engine::ContentReader::Parse(text, file), file);
    return Engine::PrefabRef<Engine::ParticleSystem>(Engine::CreateObject<Engine::Prefab>(file, tree));
}

class BotDeathTest : public GameTests::GameTest {
protected:
    BotTests::BattleBotParts<> parts = BotTests::BattleBotParts<>::Create(Team::BotTeam_1, "Doomed");
    RecordingStatsUi* ui = parts.object->AddComponent<RecordingStatsUi>();
    DestroyWithParticleDeathComponent* death = parts.object->AddComponent<DestroyWithParticleDeathComponent>();
    // Turns false once the object is destroyed, so removal can be checked without touching a dead
    // pointer.
    Engine::Ref<Engine::GameObject> body{parts.object};
    std::shared_ptr<Core::Services::Events::Impl::EventBus> bus = std::make_shared<Core::Services::Events::Impl::EventBus>();
    Journal journal;
    Core::Services::Events::Subscription rewardHeard;
    Core::Services::Events::Subscription deathHeard;

    void SetUp() override {
        ui->journal = &journal;
        death->SetDeathParticlePrefab(PuffPrefab());
        // Away from the origin, so that a particle left at the default position would be noticed.
        parts.object->transform().SetPosition({2.0f, 0.0f, 3.0f});
        parts.bot->SetBotStatsUiComponent(ui);
        parts.bot->SetDeathComponent(death);
        parts.bot->Construct(bus);
        parts.bot->Initialize(nullptr);
        rewardHeard =
            bus->Subscribe<GlobalEvents::AddExperienceRewardEvent>([this](GlobalEvents::AddExperienceRewardEvent& e) {
                // Reads the alive flag while the event is being handled: "dead" proves the flag
                // changes before the reward is published.
                journal.push_back(std::string(parts.bot->IsAlive() ? "alive" : "dead") + ", reward " +
                                  Core::Services::Text::NumberText::General(e.Value()));
            });
        deathHeard = bus->Subscribe<GlobalEvents::BotDiedEvent>([this](GlobalEvents::BotDiedEvent&) {
            // Counts particles at the moment of the event, which shows that the death component
            // runs after it.
            journal.push_back(std::string("died, ") + (Puffs() == 0 ? "no particle yet" : "particle already"));
        });
        driver.Step(1);
        journal.clear(); // the full bar of the start
    }
    // Counts every particle system in the runtime, so a test must not add others of its own.
    std::size_t Puffs() const { return Engine::Runtime::Instance().FindObjectsOfType<Engine::ParticleSystem>().size(); }
};

TEST_F(BotDeathTest, NumbersThenDeadFlagRewardAndDeathThenParticleAndRemoval) {
    parts.bot->TakeDamage(4.0f);
    parts.bot->TakeDamage(6.0f);

    // Starting from 10, the first hit leaves 6 and the bar shows 0.6. The lethal hit writes its
    // damage but no health line; the gathered numbers and the experience are shown instead.
    EXPECT_EQ(journal, (Journal{"damage 4", "health 0.6", "damage 6", "numbers shown", "exp 3", "dead, reward 3",
                                "died, no particle yet"}));
    ASSERT_EQ(Puffs(), 1u);
    auto* puff = Engine::Runtime::Instance().FindObjectsOfType<Engine::ParticleSystem>().front();
    EXPECT_TRUE(puff->isPlaying());
    EXPECT_EQ(puff->transform().position(), (Engine::Vector3{2.0f, 0.0f, 3.0f}));
    // Without a parent the particle does not go away together with the bot's object.
    EXPECT_EQ(puff->transform().parent(), nullptr);
    EXPECT_TRUE(body) << "removed at the end of the frame, not at once";
    driver.Step(1);
    EXPECT_FALSE(body);
}

TEST_F(BotDeathTest, TwoLethalHitsInOneFrameMakeOneDeath) {
    int deaths = 0;
    const auto died = bus->Subscribe<GlobalEvents::BotDiedEvent>([&deaths](GlobalEvents::BotDiedEvent&) { ++deaths; });
    ui->hitBackOnDeath = parts.bot; // a hit that arrives while the death is still being announced

    // Kills at once, since 50 exceeds the 10 health. The hit of 100 arrives during the
    // announcement and the second 50 after it, so three hits must still give one event, one
    // particle and one display.
    parts.bot->TakeDamage(50.0f);
    parts.bot->TakeDamage(50.0f);
    driver.Step(1);

    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Puffs(), 1u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "numbers shown"), 1);
}

TEST_F(BotDeathTest, ATemplateWithoutAParticleStillRemovesTheBotAndNamesIt) {
    // An empty prefab reference replaces the one from SetUp; the bot must still be removed, with a
    // warning that carries the object's name.
    death->SetDeathParticlePrefab({});
    parts.bot->TakeDamage(10.0f);
    driver.Step(1);
    EXPECT_FALSE(body);
    EXPECT_EQ(Puffs(), 0u);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "'Doomed' has no death particle"));
}

} // namespace
