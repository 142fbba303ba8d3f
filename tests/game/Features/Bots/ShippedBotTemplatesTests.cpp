/*
 * Loads bot prefabs from the asset database and plays them through simulated frames, checking what
 * each prefab brings along: its components and team, its target finding, its strikes, its health
 * bar and its speed. Spawn turns a prefab name into an initialized bot, and Walked builds on it to
 * measure a distance. The two looping tests remove the bot and its enemy at the end of each round,
 * so that the next template starts without them. They also read the captured log at the end, so a
 * warning raised by one template fails the whole test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Features/Bots/FindTargetComponents/CollisionFindTargetComponent.h"
#include "Features/Bots/MainComponents/DefaultMeleeBot.h"
#include "Features/Bots/MovementComponents/ABotMovementComponent.h"
#include "Features/Bots/VisualComponents/AnimatorBotAnimationsComponent.h"
#include "Features/Bots/VisualComponents/FeedbackBotAnimationsComponent.h"
#include "Support/BootFixture.h"
#include "engine/Animation/Animator.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Assets/Prefab.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/UI/Slider.h"
#include "engine/Runtime/Runtime.h"
#include "BotTestParts.h"

using Features::Bots::BotCommandsComponents::BotCommandType;
using Features::Bots::MainComponents::ABattleBot;
using Features::Bots::Shared::Team;

namespace {

class ShippedBotTemplatesTest : public GameTests::BootFixture {
protected:
    // Initialize runs before the bot is handed out, so the caller can give commands or damage
    // straight away. The pointer is good only until the bot dies or is destroyed.
    ABattleBot* Spawn(const std::string& file, Engine::Vector3 position) {
        auto* prefab = Engine::AssetDatabase::Load<Engine::Prefab>("Prefabs/Bots/" + file);
        auto* bot = Engine::Instantiate<ABattleBot>(*prefab, position, Engine::Quaternion::identity(), nullptr);
        bot->Initialize(nullptr);
        return bot;
    }
    // Returns the distance covered along z: a bot that ends at z = 103 gives 3. The destination
    // lies 100 units off, so that the bots are compared while walking and not after arriving. The
    // position is read before Destroy, and the extra step clears the bot away before another one
    // is measured.
    float Walked(const std::string& file, double seconds) {
        ABattleBot* bot = Spawn(file, {0.0f, 0.0f, 100.0f});
        bot->CommandReceiver()->MoveTo({0.0f, 0.0f, 200.0f}, BotCommandType::GlobalTargetCommand);
        driver.RunForSeconds(seconds);
        const float walked = bot->Position().z - 100.0f;
        Engine::Object::Destroy(&bot->gameObject());
        driver.Step(1);
        return walked;
    }
};

// Every template walks, shows a sprite, finds an enemy through its trigger volumes and dies with
// a particle when its health is spent.
TEST_F(ShippedBotTemplatesTest, EveryTemplateWalksFindsItsEnemyAndDies) {
    struct Case {
        const char* file;
        Team team;
        bool animator; // else feedback players
    };
    const std::vector<Case> cases = {
        {"MeleeBot.prefab.json", Team::BotTeam_1, true},
        {"FastMeleeBot.prefab.json", Team::BotTeam_1, false},
        {"HeavyMeleeBot.prefab.json", Team::BotTeam_1, true},
        {"MeleeBotBig.prefab.json", Team::BotTeam_1, true},
        {"PlayerMeleeBot.prefab.json", Team::PlayerTeam, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ABattleBot* bot = Spawn(c.file, Engine::Vector3::zero());
        // Outlives the bot, whose raw pointer must not be used after its death; this reference
        // then shows that the object is gone.
        const Engine::Ref<Engine::GameObject> body(&bot->gameObject());
        EXPECT_EQ(bot->Team(), c.team);
        // These are ASSERTs because later lines use the parts; a failure ends the test, and the
        // remaining templates are not tried.
        ASSERT_TRUE(bot->HasMovementComponent());
        ASSERT_TRUE(bot->HasRotationComponent());
        ASSERT_TRUE(bot->HasPositionPredictor());
        ASSERT_TRUE(bot->HasDeathComponent());
        ASSERT_TRUE(bot->HasAnimationsComponent());
        // A null cast here means another kind of animations component, not a missing one, since
        // its presence was asserted just above.
        EXPECT_EQ(dynamic_cast<Features::Bots::VisualComponents::AnimatorBotAnimationsComponent*>(
                      bot->AnimationsComponent().TryGet()) != nullptr,
                  c.animator);
        auto* sprite = bot->GetComponentInChildren<Engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->HasContent());
        auto* finder = dynamic_cast<Features::Bots::FindTargetComponents::CollisionFindTargetComponent*>(
            bot->FindTargetComponent().TryGet());
        ASSERT_NE(finder, nullptr);

        // The enemy at z = 3 stands on the way to z = 10, so the walk itself brings the bot close
        // enough to find it.
        bot->CommandReceiver()->MoveTo({0.0f, 0.0f, 10.0f}, BotCommandType::GlobalTargetCommand);
        auto* enemy = BotTests::TargetDummy::Create(c.team == Team::PlayerTeam ? Team::BotTeam_1 : Team::PlayerTeam,
                                                    {0.0f, 0.0f, 3.0f}, "Enemy");
        // The finder works through collisions, so without a collider the dummy could not be
        // noticed.
        enemy->gameObject().AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        ASSERT_TRUE(driver.RunUntil([finder] { return finder->AnyTarget(); }, 600));
        EXPECT_GT(bot->Position().z, 0.5f) << "it walked towards its destination first";
        EXPECT_EQ(finder->CurrentTarget().TryGet(), enemy);

        // Counted before and after, since particle systems from elsewhere may be present. The new
        // one has to exist as soon as TakeDamage returns, while the body is only expected to be
        // gone after the next step.
        const std::size_t puffsBefore = Engine::Runtime::Instance().FindObjectsOfType<Engine::ParticleSystem>().size();
        bot->TakeDamage(bot->BotStatsComponent()->InitialHealth());
        EXPECT_EQ(Engine::Runtime::Instance().FindObjectsOfType<Engine::ParticleSystem>().size(), puffsBefore + 1);
        driver.Step(1);
        EXPECT_FALSE(body);
        Engine::Object::Destroy(&enemy->gameObject());
        driver.Step(1);
    }
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Warning).size(), 0u);
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Error).size(), 0u);
}

// Each template lands one strike per attack (never the timed strike and the animation event
// together) and shows its health bar only once it has been hurt.
TEST_F(ShippedBotTemplatesTest, EveryTemplateStrikesAnEnemyInReachOncePerAttackAndShowsItsHurtBar) {
    const std::vector<std::string> files = {"MeleeBot.prefab.json", "FastMeleeBot.prefab.json",
                                            "HeavyMeleeBot.prefab.json", "MeleeBotBig.prefab.json",
                                            "PlayerMeleeBot.prefab.json"};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        ABattleBot* bot = Spawn(file, Engine::Vector3::zero());
        auto* attack = bot->AttackComponent().TryGet();
        ASSERT_NE(attack, nullptr);
        // The true argument includes inactive objects; the bar starts hidden and would not be
        // found without it.
        auto* bar = bot->GetComponentInChildren<Engine::Slider>(true);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bot->HasBotStatsUiComponent());
        // At 0.6 units the enemy is in reach from the start, so no command to walk is needed.
        auto* enemy = BotTests::TargetDummy::Create(bot->Team() == Team::PlayerTeam ? Team::BotTeam_1 : Team::PlayerTeam,
                                                    {0.0f, 0.0f, 0.6f}, "Enemy");
        enemy->gameObject().AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        constexpr double kSeconds = 4.0;
        driver.RunForSeconds(kSeconds);
        // Turns damage into a number of strikes: 14 damage at 2 per strike is 7. The whole-number
        // check below then catches a hit of any other size.
        const float strikes = enemy->damageTaken / attack->InitialDamage();
        EXPECT_GE(strikes, 2.0f);
        EXPECT_FLOAT_EQ(strikes, static_cast<float>(static_cast<int>(strikes)));
        // The added one is the strike before the first cooldown. With a shortest cooldown of 1.5
        // s, 4 / 1.5 is cut to 2 and the limit is 3, for attacks at about 0, 1.5 and 3 s. Striking
        // twice per attack would push the count over such a limit.
        const int mostAttacks = static_cast<int>(kSeconds / attack->InitialAttackCooldownFrom()) + 1;
        EXPECT_LE(strikes, static_cast<float>(mostAttacks)) << "at most one strike per attack";
        // Four seconds of attacking have not hurt the bot itself, so the bar must still be hidden;
        // one point of damage is enough to show it.
        EXPECT_FALSE(bar->gameObject().activeSelf());
        bot->TakeDamage(1.0f);
        EXPECT_TRUE(bar->gameObject().activeSelf());
        Engine::Object::Destroy(&bot->gameObject());
        Engine::Object::Destroy(&enemy->gameObject());
        driver.Step(1);
    }
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Warning).size(), 0u);
}

TEST_F(ShippedBotTemplatesTest, TheFastBotOutrunsTheMeleeBotWhichOutrunsTheHeavyOne) {
    const float fast = Walked("FastMeleeBot.prefab.json", 2.0);
    const float melee = Walked("MeleeBot.prefab.json", 2.0);
    const float heavy = Walked("HeavyMeleeBot.prefab.json", 2.0);
    EXPECT_GT(fast, melee);
    EXPECT_GT(melee, heavy);
    // Closes the chain: with heavy above zero, the two comparisons before it prove that all three
    // bots moved.
    EXPECT_GT(heavy, 0.0f);
}

} // namespace
