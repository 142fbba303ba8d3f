/*
 * Runs area effect zones against bots in simulated game time and checks who carries the zone's
 * effect, and when. A zone is a trigger sphere that tracks the bodies inside it and hands out its
 * effects at a fixed interval; the bot's effect manager then holds them, and the tests ask the bot
 * by effect id. Most tests build the zone in code, while the last two load one from a prefab,
 * which needs the asset root and the component classes in place first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Features/AreaEffects/AreaEffectClasses.h"
#include "Features/AreaEffects/Components/ContinuousAreaEffectComponent.h"
#include "Features/Bots/BotClasses.h"
#include "Features/Bots/EffectComponents/BotEffectComponent.h"
#include "Support/BootFixture.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/EngineClasses.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Assets/Prefab.h"
#include "engine/Physics/SphereCollider.h"
#include "../../Bots/BotTestParts.h"

using Features::AreaEffects::Components::ContinuousAreaEffectComponent;
using Features::Bullets::Effects::DamageContinuousEffect;
using Features::Bots::EffectComponents::BotEffectComponent;
using Features::Bots::Shared::Team;

namespace {

/// A bot with effects and a solid body, standing still where it is put.
struct ZoneVisitor {
    BotTests::BattleBotParts<> parts;
    BotTests::RecordingAnimations* animations = nullptr;

    static ZoneVisitor Create(Team team, Engine::Vector3 position) {
        ZoneVisitor visitor{BotTests::BattleBotParts<>::Create(team, "Visitor")};
        visitor.parts.object->transform().SetPosition(position);
        // A solid collider, not a trigger, because zones react to bodies and not to sensing
        // volumes. At x = 0.5 it spans 0.25 to 0.75 and lies well inside a zone of radius 1.
        visitor.parts.object->AddComponent<Engine::SphereCollider>()->SetRadius(0.25f);
        visitor.animations = visitor.parts.object->AddComponent<BotTests::RecordingAnimations>();
        // The effect manager is attached before Initialize, so the bot already has it when it
        // starts up.
        visitor.parts.bot->SetEffectManager(visitor.parts.object->AddComponent<BotEffectComponent>());
        visitor.parts.bot->Initialize(nullptr);
        return visitor;
    }
    bool Has(const char* id) const { return parts.bot->HasEffect(id); }
};

class ContinuousAreaEffectComponentTest : public GameTests::GameTest {
protected:
    // The zone stands at the origin and belongs to the player's team unless told otherwise, which
    // makes the bot teams its enemies. It gets no lifetime here, so a test that needs it gone must
    // destroy it or set one.
    ContinuousAreaEffectComponent* MakeZone(float interval, float effectDuration, Team team = Team::PlayerTeam) {
        auto* object = Engine::GameObject::Create("Zone");
        auto* volume = object->AddComponent<Engine::SphereCollider>();
        volume->SetRadius(1.0f);
        volume->SetIsTrigger(true);
        auto* zone = object->AddComponent<ContinuousAreaEffectComponent>();
        zone->SetTeam(team);
        zone->SetEffectApplicationInterval(interval);
        zone->SetEffectsToApply({DamageContinuousEffect("slow", effectDuration, 0.5f)});
        return zone;
    }
};

// Applications at 0.5, 1.0, 1.5 s; an effect given at 0.5 s lasting 0.7 s is not refreshed at
// 1.0 s, ends at about 1.2 s and comes back at 1.5 s.
TEST_F(ContinuousAreaEffectComponentTest, AnEnemyInsideGetsTheEffectEachIntervalUnlessItStillCarriesIt) {
    MakeZone(0.5f, 0.7f);
    ZoneVisitor enemy = ZoneVisitor::Create(Team::BotTeam_1, {0.5f, 0, 0});
    const struct {
        double until;
        bool has;
    } checks[] = {{0.4, false}, {0.6, true}, {1.1, true}, {1.35, false}, {1.6, true}};
    double elapsed = 0.0;
    for (const auto& check : checks) {
        // RunForSeconds takes a span, so the time already run is subtracted. The check times keep
        // at least 0.1 s away from the expected changes at 0.5, 1.2 and 1.5 s, so that frame
        // rounding can't flip a result.
        driver.RunForSeconds(check.until - elapsed);
        elapsed = check.until;
        EXPECT_EQ(enemy.Has("slow"), check.has) << "at " << check.until << " s";
    }
}

TEST_F(ContinuousAreaEffectComponentTest, OnlyLivingEnemiesWhoseBodiesStayThroughAnApplicationAreAffected) {
    struct Case {
        const char* name;
        Team team;
        bool sensingVolumeOnly; // only a trigger child reaches into the zone
        bool leavesBeforeApplication;
        bool dies;
        bool affected;
    };
    const Case cases[] = {
        {"enemy standing inside", Team::BotTeam_1, false, false, false, true},
        {"other enemy team", Team::BotTeam_2, false, false, false, true},
        {"zone's own team", Team::PlayerTeam, false, false, false, false},
        {"only its anger range inside", Team::BotTeam_1, true, false, false, false},
        {"walks through between applications", Team::BotTeam_1, false, true, false, false},
        {"dead", Team::BotTeam_1, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* zone = MakeZone(0.5f, 5.0f);
        // With the bot at x = 3 its body starts at 2.75, outside the zone, while the child trigger
        // of radius 3 reaches back to the origin. Only the sensing volume then overlaps the zone.
        ZoneVisitor visitor = ZoneVisitor::Create(c.team, {c.sensingVolumeOnly ? 3.0f : 0.5f, 0, 0});
        if (c.sensingVolumeOnly) {
            auto* range = Engine::GameObject::Create("AngerRange", &visitor.parts.object->transform());
            auto* trigger = range->AddComponent<Engine::SphereCollider>();
            trigger->SetRadius(3.0f);
            trigger->SetIsTrigger(true);
        }
        // Stops after the bot has entered but before the first application at 0.5 s, so that
        // leaving or dying falls between the two.
        driver.RunForSeconds(0.2);
        if (c.leavesBeforeApplication) {
            visitor.parts.object->transform().SetPosition({5.0f, 0, 0});
        }
        if (c.dies) {
            visitor.parts.bot->TakeDamage(1000.0f);
        }
        // Ends at 0.7 s, after the first application and before the one due at 1.0 s.
        driver.RunForSeconds(0.5);
        EXPECT_EQ(visitor.Has("slow"), c.affected);
        // The target list itself must leave out allies, sensing volumes, the dead and those who
        // have left, not just withhold the effect from them.
        EXPECT_EQ(zone->TargetsInZone().size(), c.affected ? 1u : 0u);
        // The next case puts its zone in the same place, so the old zone and bot must be gone
        // first; the step carries out their destruction.
        Engine::Object::Destroy(&zone->gameObject());
        Engine::Object::Destroy(visitor.parts.object);
        driver.Step(1);
    }
}

TEST_F(ContinuousAreaEffectComponentTest, ALifetimeRemovesTheZoneAndWithoutOneItStays) {
    auto* timed = MakeZone(0.5f, 1.0f);
    auto* lasting = MakeZone(0.5f, 1.0f);
    timed->SetLifeTime(1.0f);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    const Engine::Ref<Engine::GameObject> timedObject(&timed->gameObject());
    const Engine::Ref<Engine::GameObject> lastingObject(&lasting->gameObject());
    driver.RunForSeconds(0.9);
    EXPECT_TRUE(timedObject);
    driver.RunForSeconds(0.2);
    EXPECT_FALSE(timedObject);
    driver.RunForSeconds(5.0);
    EXPECT_TRUE(lastingObject);
}

TEST_F(ContinuousAreaEffectComponentTest, AZoneWithoutAPositiveIntervalNeverApplies) {
    MakeZone(0.0f, 1.0f);
    ZoneVisitor enemy = ZoneVisitor::Create(Team::BotTeam_1, {0.5f, 0, 0});
    // An interval of zero means no application at all, not one in each frame.
    driver.RunForSeconds(2.0);
    EXPECT_FALSE(enemy.Has("slow"));
}

// The effect record comes from content, as zones' effects do: its visual rides on the bot and
// its tint colours it while it runs; both go when it ends.
TEST_F(ContinuousAreaEffectComponentTest, AnAuthoredEffectShowsItsVisualAndTintOnlyWhileItRuns) {
    GameTests::TempDataFolder folder;
    std::ofstream(folder.Path() / "Spark.prefab.json") << R"({"root": {"name": "Spark"}})";
    std::ofstream(folder.Path() / "Zone.prefab.json") << R"({"root": {"name": "Zone", "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 1}},
        {"type": "ContinuousAreaEffectComponent", "fields": {"_team": "PlayerTeam",
            "_effectApplicationInterval": 0.5,
            "_effectsToApply": [{"_effectStringId": "burn", "_duration": 0.8,
                "_visualEffectOnTargetPrefab": "Spark.prefab.json",
                "_changeColorDuringEffect": true, "_colorDuringEffect": "#FF0000"}]}}]}})";
    Engine::AssetDatabase::SetRoot(folder.Path().string());
    // The prefab names its component types as text, so the classes have to be registered before it
    // is loaded.
    Engine::RegisterEngineClasses();
    Features::Bots::RegisterBotClasses();
    Features::AreaEffects::RegisterAreaEffectClasses();
    auto* zone = Engine::Instantiate<ContinuousAreaEffectComponent>(
        *Engine::AssetDatabase::Load<Engine::Prefab>("Zone.prefab.json"));
    // The zone applies the effect at 0.5 s and is gone before 1.0 s. The burn therefore ends at
    // about 1.3 s; a zone still standing would give it again at 1.5 s, ahead of the last check at
    // 1.6 s.
    zone->SetLifeTime(0.7f);
    ZoneVisitor enemy = ZoneVisitor::Create(Team::BotTeam_1, {0.5f, 0, 0});

    driver.RunForSeconds(0.6);
    ASSERT_TRUE(enemy.Has("burn"));
    // The visual is the bot's only child, so the child count shows whether it is there.
    EXPECT_EQ(enemy.parts.object->transform().childCount(), 1u);
    EXPECT_FALSE(enemy.animations->IsDefaultColor());
    driver.RunForSeconds(1.0);
    EXPECT_FALSE(enemy.Has("burn"));
    EXPECT_EQ(enemy.parts.object->transform().childCount(), 0u);
    EXPECT_TRUE(enemy.animations->IsDefaultColor());
    // The asset root is global state; putting the default back keeps later tests from looking in
    // the temporary folder.
    Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot);
}

} // namespace

namespace {

class ShippedAreaEffectsTest : public GameTests::BootFixture {};

TEST_F(ShippedAreaEffectsTest, TheElectricFieldSlowsAndHurtsEnemiesStandingInIt) {
    // Loaded through the base type, so the test doesn't depend on which kind of area effect the
    // prefab uses.
    auto* zone = Engine::Instantiate<Features::AreaEffects::Components::AAreaEffectComponent>(
        *Engine::AssetDatabase::Load<Engine::Prefab>("Prefabs/AreaEffects/ElectricField.prefab.json"));
    zone->SetTeam(Team::PlayerTeam);
    // Longer than the 2.5 s observed below, so the zone stays for the whole test.
    zone->SetLifeTime(3.0f);
    ZoneVisitor enemy = ZoneVisitor::Create(Team::BotTeam_1, {0.5f, 0, 0});
    enemy.parts.stats->SetInitialHealth(100.0f);
    driver.RunForSeconds(1.0);
    auto* effects = enemy.parts.bot->EffectManager().TryGet();
    // A base speed of 1 makes the result the slowing factor itself; below 1 means that the bot is
    // slowed.
    EXPECT_LT(effects->CalculateFinalSpeed(1.0f), 1.0f);
    driver.RunForSeconds(1.5);
    EXPECT_LT(enemy.parts.stats->CurrentHealth(), 100.0f);
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Warning).size(), 0u);
}

} // namespace
