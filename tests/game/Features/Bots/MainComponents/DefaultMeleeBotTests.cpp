/*
 * Checks a melee bot from setup to destruction: how it hands itself to its parts, starts its state
 * machine, takes damage, lets go of its finder and announces its arrival. Initialize connects the
 * parts, and the first frame after it brings up the state machine in the idle state. Recording
 * parts write to a shared journal where the order of calls matters, and an event bus subscription
 * collects the arrivals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <vector>

#include "Core/Services/Events/Impl/EventBus.h"
#include "Features/Bots/MainComponents/DefaultMeleeBot.h"
#include "Features/Bots/Shared/BotReachedDestinationEvent.h"
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/IdleDefaultBattleBotState.h"
#include "Support/GameTest.h"
#include "engine/Platform/Errors.h"
#include "../BotTestParts.h"

using Features::Bots::Shared::Team;
using Features::Bots::StateMachine::States::DefaultBattleBotStates::IdleDefaultBattleBotState;

namespace {

class DefaultMeleeBotTest : public GameTests::GameTest {
protected:
    // Built but not yet initialized, so that a test can attach or replace parts before it calls
    // Initialize itself.
    BotTests::BattleBotParts<> parts = BotTests::BattleBotParts<>::Create(Team::BotTeam_1);
    BotTests::Journal journal;
};

TEST_F(DefaultMeleeBotTest, StartsIdleAndInitializedOnItsFirstFrame) {
    // This call alone does not start the bot: until the first frame there is no state machine and
    // IsInitialized stays false.
    parts.bot->Initialize(nullptr);
    EXPECT_FALSE(parts.bot->IsInitialized());
    EXPECT_EQ(parts.bot->StateMachineService(), nullptr);

    driver.Step(1);
    ASSERT_NE(parts.bot->StateMachineService(), nullptr);
    EXPECT_TRUE(parts.bot->IsInitialized());
    EXPECT_EQ(parts.bot->StateMachineService()->CurrentState(), std::type_index(typeid(IdleDefaultBattleBotState)));
    EXPECT_NE(parts.bot->StateMachineService()->ActiveState(), nullptr);
}

TEST_F(DefaultMeleeBotTest, InitializeHandsTheBotToItsPartsAndKeepsTheBulletsContainer) {
    // No setter is called for this part, unlike the death component: the bot finds it on its own
    // object, so it is added before Initialize.
    auto* animations = parts.object->AddComponent<BotTests::RecordingAnimations>();
    auto* death = parts.object->AddComponent<BotTests::RecordingDeath>();
    parts.bot->SetDeathComponent(death);
    Engine::Transform& bullets = Engine::GameObject::Create("Bullets")->transform();

    parts.bot->Initialize(&bullets);

    EXPECT_EQ(parts.stats->Owner().TryGet(), parts.bot);
    EXPECT_EQ(parts.receiver->Owner().TryGet(), parts.bot);
    EXPECT_EQ(parts.finder->Owner().TryGet(), parts.bot);
    EXPECT_EQ(death->Owner().TryGet(), parts.bot);
    EXPECT_EQ(parts.bot->AnimationsComponent().TryGet(), animations);
    EXPECT_EQ(parts.bot->BulletsContainer().TryGet(), &bullets);
}

TEST_F(DefaultMeleeBotTest, MissingOptionalPartsAreSkipped) {
    // This bot has none of the parts the fixture adds. With no stats to count health, it remains
    // alive after both the damage and the death report.
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<Features::Bots::MainComponents::DefaultMeleeBot>();
    EXPECT_NO_THROW(bare->Initialize(nullptr));
    EXPECT_NO_THROW(bare->TakeDamage(5.0f));
    EXPECT_NO_THROW(bare->AddEffect(nullptr));
    EXPECT_FALSE(bare->HasEffect("slow"));
    EXPECT_NO_THROW(bare->ReportDeath());
    driver.Step(2);
    EXPECT_TRUE(bare->IsInitialized());
    EXPECT_TRUE(bare->IsAlive());
}

TEST_F(DefaultMeleeBotTest, HitAnimationPlaysBeforeTheDamageCounts) {
    auto* animations = parts.object->AddComponent<BotTests::RecordingAnimations>();
    auto* death = parts.object->AddComponent<BotTests::RecordingDeath>();
    animations->journal = &journal;
    death->journal = &journal;
    parts.bot->SetDeathComponent(death);
    parts.bot->Initialize(nullptr);

    // The first hit takes the full health and kills the bot, so the journal shows its animation
    // and then the death component. The second hit lands on a dead bot: the animation plays again,
    // but death is not reported twice.
    parts.bot->TakeDamage(parts.stats->InitialHealth());
    parts.bot->TakeDamage(1.0f);

    EXPECT_EQ(journal, (BotTests::Journal{"hit animation", "death component", "hit animation"}));
    EXPECT_FALSE(parts.bot->IsAlive());
}

TEST_F(DefaultMeleeBotTest, DestroyedBotLeavesNoHandlerOnItsFinder) {
    // The finder lives on an object of its own, so it survives the bot and its handler counts can
    // be read after the bot is destroyed.
    auto* finder = Engine::GameObject::Create("Finder")->AddComponent<BotTests::StubFinder>();
    parts.bot->SetFindTargetComponent(finder);
    parts.bot->Initialize(nullptr);
    driver.Step(1);
    EXPECT_EQ(finder->TargetFound.Count(), 1u);
    EXPECT_EQ(finder->TargetLost.Count(), 1u);

    Engine::Object::Destroy(parts.object);
    driver.Step(1);
    EXPECT_EQ(finder->TargetFound.Count(), 0u);
    EXPECT_EQ(finder->TargetLost.Count(), 0u);
}

TEST_F(DefaultMeleeBotTest, ConstructWithoutABusNamesTheParameter) {
    // A plain try block instead of a throw assertion, because the parameter name inside the error
    // is checked too.
    try {
        parts.bot->Construct(nullptr);
        FAIL() << "expected an argument error";
    } catch (const Engine::ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "eventBus");
    }
    // The rejected call leaves the bot without a bus.
    EXPECT_FALSE(parts.bot->HasEventBus());
}

TEST_F(DefaultMeleeBotTest, ReachingTheGlobalDestinationIsPublishedOnceWithTheTeam) {
    auto walker = BotTests::WalkingBot::Create(Team::BotTeam_2, Engine::Vector3::zero(), false);
    auto bus = std::make_shared<Core::Services::Events::Impl::EventBus>();
    std::vector<Team> arrivals;
    const auto arrived = bus->Subscribe<Features::Bots::Shared::BotReachedDestinationEvent>(
        [&arrivals](Features::Bots::Shared::BotReachedDestinationEvent& e) { arrivals.push_back(e.Team()); });
    walker.bot->Construct(bus);
    walker.receiver->SetGlobalCommandDelay(0.0f);
    walker.bot->Initialize(nullptr);
    // Two units at the walking speed of 2.5 per second take about 0.8 seconds, which fits into the
    // second that follows.
    walker.receiver->MoveTo({0.0f, 0.0f, 2.0f}, Features::Bots::BotCommandsComponents::BotCommandType::TemporaryCommand);
    driver.RunForSeconds(1.0);
    EXPECT_TRUE(arrivals.empty()) << "a temporary point is not the destination";

    // One unit from the temporary point takes about 0.4 seconds. The rest of the two seconds gives
    // a repeated event time to appear, and the single entry expected in arrivals rules it out.
    walker.receiver->MoveTo({1.0f, 0.0f, 2.0f}, Features::Bots::BotCommandsComponents::BotCommandType::GlobalTargetCommand);
    driver.RunForSeconds(2.0); // there, then idling and re-checking the destination several times
    EXPECT_TRUE(walker.bot->HasReachedDestination());
    EXPECT_EQ(arrivals, (std::vector<Team>{Team::BotTeam_2}));
}

} // namespace
