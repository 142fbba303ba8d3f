/*
 * Tests artillery shells from launch to explosion: the bowed path, arrival time and lifetime,
 * damage in the radius, what the explosion leaves behind, and the pulsing visual. Each test
 * describes a shot in a Flight and passes it to Fire, which instantiates a template with the
 * wanted JSON fields and initializes it under a shared container. From there a test either sets
 * the progress by hand or steps the game until the shell arrives. Arrival is seen from outside,
 * through hits on targets placed at the aim point or through objects left in the container.
 */
#include "ArtilleryShellTestSupport.h"
#include "Core/Services/Events/Impl/EventBus.h"
#include "Features/Bullets/Effects/DamageExplosionEffect.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/ServiceLocator/GameSceneServiceLocator.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Quaternion.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Time/Time.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace ShellTests {
namespace {

using BulletTests::HealthTarget;
using BulletTests::MakeTarget;
using Engine::Vector3;
using Features::Bots::Shared::Team;
using SpawnBotRequestedEvent = Features::Events::GlobalEvents::SpawnBotRequestedEvent;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ArtilleryShellTest : public GameTests::GameTest {
  protected:
    // One shot, with defaults that give a flight of 1 s for 10 units. `fields` is JSON text added
    // to the template, for settings that Initialize does not take; an unset area or bot means the
    // explosion leaves none.
    struct Flight {
        Vector3 start;
        Vector3 target;
        float speed = 10.0f;
        float damage = 3.0f;
        float explosionRadius = 2.0f;
        int arcs = 1;
        std::string fields;
        AArtilleryShell::AreaPrefab area;
        AArtilleryShell::BotPrefab bot;
    };

    ArtilleryShell* Fire(const Flight& flight) {
        auto* shell =
            Engine::Instantiate(ShellPrefab(flight.fields), flight.start, Engine::Quaternion::identity(), container);
        // The 3.0f is the lifetime in seconds of the area the explosion leaves behind.
        shell->Initialize(flight.target, flight.damage, Team::PlayerTeam, flight.speed, flight.explosionRadius,
                          flight.area, flight.bot, 3.0f, container, flight.arcs);
        return shell;
    }

    Engine::Transform* container = &Engine::GameObject::Create("Bullets")->transform();
};

// Within an arc the bow follows 4t(1 - t) of its peak, which is 5 here unless _arcStrength says
// otherwise. A quarter of the way gives 0.75 * 5 = 3.75. With two arcs the progress is doubled and
// its whole part dropped, so 0.25 and 0.75 both land on t = 0.5, the full bow, and 0.5 lands
// between the arcs. Height takes no part: at 0.25 of a climb of 2 it is 0.5.
TEST_F(ArtilleryShellTest, PathBowsSidewaysOncePerArcWhileTheHeightFollowsTheStraightLine) {
    struct Case {
        const char* what;
        Vector3 target; // from the origin
        std::string fields;
        int arcs;
        float progress;
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        {"start", {10, 2, 0}, "", 1, 0.0f, {0, 0, 0}},
        {"a quarter: three quarters of the bow", {10, 2, 0}, "", 1, 0.25f, {2.5f, 0.5f, 3.75f}},
        {"+X bows toward +Z at mid-flight", {10, 2, 0}, "", 1, 0.5f, {5, 1, 5}},
        {"the end: no bow", {10, 2, 0}, "", 1, 1.0f, {10, 2, 0}},
        {"-X bows toward +Z", {-10, 0, 0}, "", 1, 0.5f, {-5, 0, 5}},
        {"+Z bows toward +X", {0, 0, 10}, "", 1, 0.5f, {5, 0, 5}},
        {"-Z bows toward -X", {0, 0, -10}, "", 1, 0.5f, {-5, 0, -5}},
        {"two arcs: full bow in the first", {10, 0, 0}, "", 2, 0.25f, {2.5f, 0, 5}},
        {"two arcs: none between them", {10, 0, 0}, "", 2, 0.5f, {5, 0, 0}},
        {"two arcs: the second on the same side", {10, 0, 0}, "", 2, 0.75f, {7.5f, 0, 5}},
        {"an arc count of 0 counts as 1", {10, 0, 0}, "", 0, 0.5f, {5, 0, 5}},
        {"strength 2", {10, 0, 0}, R"("_arcStrength": 2)", 1, 0.5f, {5, 0, 2}},
        {"strength 0: straight", {10, 0, 0}, R"("_arcStrength": 0)", 1, 0.5f, {5, 0, 0}},
        {"progress past the end stays at the end", {10, 0, 0}, "", 2, 1.5f, {10, 0, 0}},
    };
    for (const Case& path : cases) {
        SCOPED_TRACE(path.what);
        Flight flight;
        flight.target = path.target;
        flight.arcs = path.arcs;
        flight.fields = path.fields;
        ArtilleryShell* shell = Fire(flight);
        // Sets the position straight from a progress value; no frame is stepped, so the shell's
        // own flight cannot move it.
        shell->UpdatePosition(path.progress);
        ExpectNear(shell->transform().position(), path.expected);
        Engine::Object::Destroy(&shell->gameObject());
    }
}

TEST_F(ArtilleryShellTest, RandomArcDirectionBowsToBothSides) {
    int left = 0;
    int right = 0;
    // Forty shells make a one-sided result practically impossible if both sides are equally
    // likely: about 2 in 2^40.
    for (int i = 0; i < 40; ++i) {
        Flight flight;
        flight.target = {10, 0, 0};
        flight.fields = R"("_useRandomArcDirection": true)";
        const Vector3 offset = Fire(flight)->ArcOffset();
        // Chance may pick the side but not the size; the offset is 5 either way.
        EXPECT_NEAR(std::fabs(offset.z), 5.0f, 1e-4f);
        (offset.z > 0.0f ? right : left) += 1;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
}

TEST_F(ArtilleryShellTest, ArrivesAfterDistanceOverSpeedOrIsRemovedByItsLifetime) {
    // No elapsed time can be negative, so -1 is free to mean that no explosion was seen.
    constexpr float kNever = -1.0f;
    struct Case {
        const char* what;
        Vector3 target; // from the start
        float speed;
        float explodesAt; // seconds, or kNever
    };
    const std::vector<Case> cases = {
        {"10 units at 10 per second", {10, 0, 0}, 10.0f, 1.0f},
        {"a flight of 10 s outlives the shell", {100, 0, 0}, 10.0f, kNever},
        {"speed 0 never arrives", {10, 0, 0}, 0.0f, kNever},
        {"a speed that is no number never arrives", {10, 0, 0}, std::numeric_limits<float>::quiet_NaN(), kNever},
        {"no distance arrives at once", {0, 0, 0}, 10.0f, 0.0f},
    };
    struct Running {
        ArtilleryShell* shell;
        HealthTarget* enemy;
        Vector3 start;
        float explodedAt = kNever;
    };
    std::vector<Running> running;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Flight flight;
        // All cases fly at the same time, 1000 units apart, so that no explosion reaches another
        // case's enemy.
        flight.start = {0, 0, 1000.0f * static_cast<float>(i)};
        flight.target = flight.start + cases[i].target;
        flight.speed = cases[i].speed;
        running.push_back({Fire(flight), MakeTarget(cases[i].what, flight.target), flight.start});
    }
    const double startTime = Engine::Time::time();
    // Runs a little past the 8 s after which a shell is removed. The 10 s flight is therefore cut
    // off in the air, and its enemy must stay unhurt.
    while (Engine::Time::time() - startTime < 8.2) {
        driver.Step(1);
        for (Running& run : running) {
            // Keeps the time of the first hit only; later frames see the same hit count and must
            // not overwrite it.
            if (run.explodedAt == kNever && run.enemy->hits > 0) {
                run.explodedAt = static_cast<float>(Engine::Time::time() - startTime);
            }
        }
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        if (cases[i].explodesAt == kNever) {
            EXPECT_EQ(running[i].explodedAt, kNever);
        } else {
            // Allows one and a half frames at 60 per second, as an arrival can only be noticed on
            // a whole frame.
            EXPECT_NEAR(running[i].explodedAt, cases[i].explodesAt, 1.5f / 60.0f);
        }
    }
    EXPECT_TRUE(Shells().empty()) << "every shell is gone after 8 s";
}

// With speed 0 the flight time is infinite, so the progress stays at 0 and the shell neither moves
// nor turns into an invalid position.
TEST_F(ArtilleryShellTest, ShellThatNeverArrivesStaysAtItsStart) {
    Flight flight;
    flight.start = {1, 2, 3};
    flight.target = {20, 0, 0};
    flight.speed = 0.0f;
    ArtilleryShell* shell = Fire(flight);
    driver.Step(30);
    ExpectNear(shell->transform().position(), flight.start);
    EXPECT_TRUE(std::isinf(shell->FlightTime()));
    EXPECT_FALSE(shell->ScaleSequence().IsSet()) << "no pulses without a flight time";
}

TEST_F(ArtilleryShellTest, ExplosionDamagesEveryEnemyColliderInRadiusOnceWithFullDamage) {
    struct Enemy {
        const char* name;
        Vector3 position; // from the impact point
        Team team;
        float health;
        float damage; // expected
    };
    // Two explosions overlap: the shell's own, radius 2 and damage 3, and the carried effect's,
    // radius 3 and damage 0.5. Colliders count by their edge. With a radius of 0.5, the enemy at
    // 2.4 reaches in to 1.9 and takes both, while the one at 3.2 reaches 2.7 and takes 0.5 alone.
    const std::vector<Enemy> enemies = {
        {"at the impact point", {0, 0, 0}, Team::BotTeam_1, 100.0f, 3.0f + 0.5f},
        {"inside, far edge", {0, 0, 2.4f}, Team::BotTeam_1, 100.0f, 3.0f + 0.5f},
        {"of the owner's team", {1, 0, 0}, Team::PlayerTeam, 100.0f, 0.0f},
        {"already dead", {-1, 0, 0}, Team::BotTeam_1, 0.0f, 0.0f},
        {"outside the shell's radius, inside the carried explosion's", {3.2f, 0, 0}, Team::BotTeam_1, 100.0f, 0.5f},
        {"beyond both", {6, 0, 0}, Team::BotTeam_1, 100.0f, 0.0f},
    };
    const Vector3 impact{0, 1, 10};
    std::vector<HealthTarget*> made;
    for (const Enemy& enemy : enemies) {
        made.push_back(MakeTarget(enemy.name, impact + enemy.position, enemy.team, enemy.health));
    }
    HealthTarget* twoColliders = MakeTarget("two colliders", impact + Vector3{0, 0, -1});
    // A second collider on the same object. Both lie within both explosions, so the target takes
    // 3.5 twice, 7 in all.
    twoColliders->gameObject().AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);

    Flight flight;
    flight.target = impact;
    ArtilleryShell* shell = Fire(flight);
    Features::Bullets::Effects::DamageContinuousEffect burn;
    shell->AddEffect(std::make_shared<const Features::Bullets::Effects::DamageContinuousEffect>(burn));
    shell->AddEffect(std::make_shared<Features::Bullets::Effects::DamageExplosionEffect>(3.0f, 0.5f));
    // The impact point is about 10.05 units away, just over 1 s at speed 10.
    driver.RunForSeconds(1.2);

    for (std::size_t i = 0; i < enemies.size(); ++i) {
        SCOPED_TRACE(enemies[i].name);
        EXPECT_FLOAT_EQ(made[i]->damageTaken, enemies[i].damage);
        // A continuous effect comes with the shell's own damage. An enemy reached only by the
        // carried explosion takes its 0.5 and gets no effect.
        EXPECT_EQ(made[i]->effects.size(), enemies[i].damage >= 3.0f ? 1u : 0u) << "continuous effects on shell hits";
    }
    EXPECT_FLOAT_EQ(twoColliders->damageTaken, 2 * (3.0f + 0.5f)) << "once per collider";
    EXPECT_TRUE(Shells().empty());
}

TEST_F(ArtilleryShellTest, ExplosionWithNoEnemyStillLeavesItsAreaObjectsAndBotRequest) {
    auto bus = std::make_shared<Core::Services::Events::Impl::EventBus>();
    auto* locator =
        Engine::GameObject::Create("Locator")->AddComponent<Features::ServiceLocator::GameSceneServiceLocator>();
    // The shot is given no event bus; the shell's bot request reaches this one through the
    // locator, which is why the locator has to exist before the explosion.
    locator->Construct(nullptr, bus, nullptr, nullptr);
    std::vector<SpawnBotRequestedEvent> requests;
    const auto spawns =
        bus->Subscribe<SpawnBotRequestedEvent>([&](SpawnBotRequestedEvent& request) { requests.push_back(request); });

    const Vector3 impact{4, 1, 4};
    Flight flight;
    flight.target = impact;
    flight.area = AArtilleryShell::AreaPrefab(AreaPrefab().TryGet());
    flight.bot = AArtilleryShell::BotPrefab(PlainPrefab("BotTemplate"));
    // Objects are named by path: the template is read from a content folder.
    GameTests::TempDataFolder folder;
    std::ofstream(folder.File("Crater.prefab.json")) << R"({"root": {"name": "Crater"}})";
    Engine::AssetDatabase::SetRoot(folder.Path().string());
    // The unset entry between two equal ones shows that it is passed over without ending the list,
    // and that the same template may be spawned twice.
    flight.fields = R"("_spawnObjectsOnExplosion": ["Crater.prefab.json", null, "Crater.prefab.json"])";
    Fire(flight);
    // The flight covers about 5.7 units in 0.57 s, so the area has lived some 0.4 s of its 3 s
    // when it is checked below.
    driver.RunForSeconds(1.0);

    const auto areas = Engine::Runtime::Instance().FindObjectsOfType<ShellTestArea>();
    ASSERT_EQ(areas.size(), 1u);
    ExpectNear(areas[0]->transform().position(), impact);
    EXPECT_EQ(areas[0]->transform().parent(), container);
    EXPECT_EQ(areas[0]->team(), Team::PlayerTeam);
    EXPECT_TRUE(areas[0]->UseLifeTime());
    EXPECT_GT(areas[0]->LifeTime(), 2.0f) << "3 s, counting down since the explosion";
    EXPECT_LE(areas[0]->LifeTime(), 3.0f);

    std::size_t craters = 0;
    for (Engine::Transform* child : container->children()) {
        // Compares the beginning of the name, so an instance still counts if its name carries a
        // suffix.
        if (child->gameObject().name().rfind("Crater", 0) == 0) {
            ++craters;
            ExpectNear(child->position(), impact);
            // The spawned object is tipped by a quarter turn: its own up axis points along the
            // world's forward.
            ExpectNear(child->rotation() * Vector3::up(), Vector3::forward(), 1e-3f);
        }
    }
    EXPECT_EQ(craters, 2u) << "the unset entry is skipped";

    ASSERT_EQ(requests.size(), 1u);
    ExpectNear(requests[0].SpawnPosition(), impact);
    EXPECT_EQ(requests[0].OwnerTeam(), Team::PlayerTeam);
    EXPECT_EQ(requests[0].BotPrefab().TryGet(), flight.bot.TryGet());

    // Without a locator the request is simply not made.
    Engine::Object::Destroy(&locator->gameObject());
    // The locator leaves at the end of the frame; without this step the second shell could still
    // find it.
    driver.Step(1);
    Fire(flight);
    driver.RunForSeconds(1.0);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_TRUE(Shells().empty());
    // The content root is static and the temporary folder goes away with this test, so the default
    // is put back for the tests that follow.
    Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot);
}

TEST_F(ArtilleryShellTest, VisualSwellsAndShrinksOncePerArcAndItsPulsesDieWithTheShell) {
    Flight flight;
    flight.target = {20, 0, 0}; // 2 s of flight
    flight.arcs = 2;
    flight.fields = R"("_maxScaleFrom": 2, "_maxScaleTo": 2)";
    ArtilleryShell* shell = Fire(flight);
    Engine::Transform& body = *shell->transform().Find("Body");
    // Each tween lasts 0.5 s (30 frames) and starts with the frame after the shell's.
    for (const float scale : {2.0f, 1.0f, 2.0f, 1.0f}) {
        driver.Step(30);
        EXPECT_NEAR(body.localScale().x, scale, 0.01f);
    }

    ArtilleryShell* early = Fire(flight);
    driver.Step(5);
    ASSERT_TRUE(early->ScaleSequence().IsActive());
    // The sequence handle is copied out first, since the shell cannot be asked once it is
    // destroyed. Pulses left running would go on scaling a body that no longer exists.
    const Engine::Sequence pulses = early->ScaleSequence();
    Engine::Object::Destroy(&early->gameObject());
    driver.Step(1);
    EXPECT_FALSE(pulses.IsActive());

    flight.fields = R"("_maxScaleFrom": 1)";
    EXPECT_FALSE(Fire(flight)->ScaleSequence().IsSet()) << "a factor of 1 or less pulses nothing";
}

} // namespace
} // namespace ShellTests
