/*
 * Builds a bot and a main point from JSON text and checks that field values and references between
 * parts arrive in the live components. ReadPrefab turns the text into a prefab, and each test
 * instantiates it, calls Initialize and inspects the result. No frame is run, so everything
 * checked has to hold as soon as those calls return.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Features/Bots/BotClasses.h"
#include "Features/Bots/MainComponents/DefaultMeleeBot.h"
#include "Features/MainPoints/MainPoint.h"
#include "Features/MainPoints/MainPointClasses.h"
#include "Support/GameTest.h"
#include "engine/Assets/ContentReader.h"
#include "engine/Animation/AnimationClasses.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Assets/Prefab.h"
#include "engine/UI/UIClasses.h"

using Features::Bots::MainComponents::DefaultMeleeBot;
using Features::Bots::Shared::Team;

namespace {

// The text names component types and fields as strings, so the classes are registered before it is
// read. Each call registers them again, which lets every test run alone or in any order.
Engine::Prefab* ReadPrefab(const char* text, const char* file) {
    Engine::RegisterAnimationClasses();
    Engine::RegisterUIClasses();
    Features::Bots::RegisterBotClasses();
    Features::MainPoints::RegisterMainPointClasses();
    auto tree = Engine::ContentReader::ReadPrefab(Engine::ContentReader::Parse(text, file), file);
    return Engine::CreateObject<Engine::Prefab>(file, tree);
}

class BotClassesTest : public GameTests::GameTest {};

TEST_F(BotClassesTest, BotTemplateFromContentWiresItsPartsByReference) {
    // References are written as object paths that begin at the root's own name. All the parts sit
    // on one object here, so each path is just "Bot" and the field's type decides which component
    // is meant.
    const char* text = R"({"root": {"name": "Bot", "components": [
        {"type": "DefaultMeleeBot", "fields": {"_team": "BotTeam_2",
            "_botStatsComponent": {"object": "Bot"}, "_commandReceiver": {"object": "Bot"},
            "_effectManager": {"object": "Bot"}}},
        {"type": "DefaultBotStatsComponent", "fields": {"_initialHealth": 25, "_rewardExp": 4}},
        {"type": "BotCommandReceiver", "fields": {"_globalCommandDelay": 0.25}},
        {"type": "BotEffectComponent"}]}})";
    auto* bot = Engine::Instantiate<DefaultMeleeBot>(*ReadPrefab(text, "Tests/Bot.prefab.json"));
    bot->Initialize(nullptr);

    EXPECT_EQ(bot->Team(), Team::BotTeam_2);
    ASSERT_TRUE(bot->HasBotStatsComponent());
    EXPECT_FLOAT_EQ(bot->BotStatsComponent()->InitialHealth(), 25.0f);
    EXPECT_FLOAT_EQ(bot->BotStatsComponent()->RewardExp(), 4.0f);
    ASSERT_TRUE(bot->HasCommandReceiver());
    EXPECT_FLOAT_EQ(bot->CommandReceiver()->GlobalCommandDelay(), 0.25f);
    // The text says nothing about an owner; the receiver learns it while the bot initialises.
    EXPECT_EQ(bot->CommandReceiver()->Owner().TryGet(), bot);
    EXPECT_TRUE(bot->HasEffectManager());
    // A part the template leaves out has to read as absent.
    EXPECT_FALSE(bot->HasMovementComponent());
}

TEST_F(BotClassesTest, MainPointTemplateFromContentReadsItsDamageStates) {
    // Both children are reached by path from the root, and the label text is driven through the
    // mask "HP ##".
    const char* text = R"({"root": {"name": "MainPoint", "components": [
        {"type": "MainPoint", "fields": {"_team": "PlayerTeam", "_takeDamageFeedbackDelay": 1.5,
            "_percentageToFeedbacks": [{"_percentage": 0.5, "_feedback": {"object": "MainPoint/Cracks"}}],
            "_uiComponent": {"object": "MainPoint"}}},
        {"type": "MainPointUiComponent", "fields": {"_healthTextMask": {"object": "MainPoint/Label"}}}],
      "children": [
        {"name": "Cracks", "components": [{"type": "FeedbackPlayer"}]},
        {"name": "Label", "rect": true, "components": [{"type": "Text"}, {"type": "TextMask", "fields": {"_mask": "HP ##"}}]}]}})";
    auto* mainPoint = Engine::Instantiate<Features::MainPoints::MainPoint>(*ReadPrefab(text, "Tests/MainPoint.prefab.json"));
    mainPoint->Initialize(80.0f);
    // A hit of 50 on 80 leaves 30, a share of 0.375, so health passes the 0.5 entry and its
    // feedback, Cracks, starts within this call. The mask's placeholder then shows the 30.
    mainPoint->TakeDamage(50.0f);

    auto* cracks = mainPoint->transform().Find("Cracks")->gameObject().GetComponent<Engine::FeedbackPlayer>();
    EXPECT_TRUE(cracks->IsPlaying());
    auto* label = mainPoint->transform().Find("Label")->gameObject().GetComponent<Engine::Text>();
    EXPECT_EQ(label->text(), "HP 30");
}

} // namespace
