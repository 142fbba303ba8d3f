/*
 * Tests the laser beam: its box and line when new, how time spent inside it turns into hits, which
 * contacts it tracks, and the particles it shows on targets and along its length. The fixture
 * fires a beam 290 long with a damage interval of 0.2 s, and the tests call the trigger methods
 * themselves in place of physics. The driver then advances time, so hits follow from enter,
 * elapsed time and exit in that order. Tests that loop over cases destroy their objects and step
 * once before the next case.
 */
#include "Features/Towers/Components/AttackComponents/ModeAttackRig.h"
#include "Support/GameTest.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Quaternion.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ModeTests {
namespace {

using BulletTests::HealthTarget;
using BulletTests::MakeTarget;
using Engine::Vector3;

// Beams laid along +Z from the origin, with the enemies well to the side so that only the
// contacts a test reports by hand count.
class LaserBeamTest : public GameTests::GameTest {
  protected:
    Engine::GameObject* container = Engine::GameObject::Create("Bullets");

    /// A default beam, with `adjust` applied to its template values first.
    LaserBeam* Fire(const std::function<void(LaserBeam::Settings&)>& adjust = {},
                    const Engine::Ref<HealthTarget>& follow = {}, bool following = false) {
        auto* beam =
            Engine::Instantiate(BeamPrefab(), Vector3::zero(), Engine::Quaternion::identity(), &container->transform());
        if (adjust) {
            LaserBeam::Settings settings;
            // The settings object is built fresh and does not know this beam's own line and
            // collider, so both are filled in before Configure receives it. They are set ahead of
            // the test's changes, which may still replace them.
            settings.lineRenderer = beam->Line();
            settings.collider = beam->BeamCollider();
            adjust(settings);
            beam->Configure(settings);
        }
        beam->Initialize(1.0f, 0.2f, Team::PlayerTeam, 290.0f, {0, 0, 290}, follow.TryGet(), following,
                         &container->transform());
        return beam;
    }

    // At x = 20 a target stands far outside the narrow box around the Z axis, so it enters the
    // beam only when a test says so.
    HealthTarget* Beside(const std::string& name, Team team = Team::BotTeam_1) {
        return MakeTarget(name, {20, 0, 5}, team);
    }
};

TEST_F(LaserBeamTest, NewBeamIsATriggerBoxAtLeastOneTenthWideAlongItsForwardAxis) {
    LaserBeam* beam = Fire();
    const Engine::BoxCollider& box = *beam->BeamCollider();
    EXPECT_TRUE(box.isTrigger());
    // The box is centered on its middle, so a beam of 290 starting at the origin has its center at
    // z = 145. The line still has no width at this point, yet the box keeps its minimum of 0.1.
    EXPECT_EQ(box.center(), (Vector3{0, 0, 145}));
    EXPECT_EQ(box.size(), (Vector3{0.1f, 0.1f, 290}));
    EXPECT_FLOAT_EQ(beam->Line()->startWidth(), 0.0f);
    EXPECT_EQ(beam->Line()->positionCount(), 2);
}

TEST_F(LaserBeamTest, HitNeedsOneFullIntervalInASingleStay) {
    struct Case {
        const char* what;
        bool leaveAndReturn;
        int hitsAfterQuarterSecond;
    };
    // Staying adds up to 0.15 + 0.1 = 0.25 s, which holds one full interval of 0.2 s. Leaving sets
    // the timer back to 0, so the second stay reaches only 0.1 s and gives no hit.
    for (const Case& stay : std::vector<Case>{{"stays", false, 1}, {"leaves after 0.15 s", true, 0}}) {
        SCOPED_TRACE(stay.what);
        LaserBeam* beam = Fire();
        HealthTarget* enemy = Beside("Enemy");
        beam->OnTriggerEnter(enemy->Collider());
        driver.RunForSeconds(0.15);
        if (stay.leaveAndReturn) {
            beam->OnTriggerExit(enemy->Collider());
            EXPECT_FLOAT_EQ(beam->DamageTimerOf(enemy), 0.0f);
            beam->OnTriggerEnter(enemy->Collider());
        }
        driver.RunForSeconds(0.1);
        EXPECT_EQ(enemy->hits, stay.hitsAfterQuarterSecond);
        Engine::Object::Destroy(&beam->gameObject());
        Engine::Object::Destroy(&enemy->gameObject());
        // Destroyed objects are gone after a step, so the next case starts without this beam and
        // enemy.
        driver.Step(1);
    }
}

TEST_F(LaserBeamTest, ContactsCountOnlyLivingEnemiesOnceEach) {
    LaserBeam* beam = Fire();
    HealthTarget* enemy = Beside("Enemy");
    HealthTarget* ally = Beside("Ally", Team::PlayerTeam);
    beam->OnTriggerEnter(enemy->Collider());
    // The repeated enter must not add a second entry, or the enemy would be counted twice in the
    // same beam.
    beam->OnTriggerEnter(enemy->Collider());
    beam->OnTriggerEnter(ally->Collider());
    EXPECT_EQ(beam->TargetsInBeam().size(), 1u);

    driver.RunForSeconds(0.1);
    enemy->health = 0.0f;
    const int hits = enemy->hits;
    // This is longer than two intervals, so a beam that still struck the dead target would show it
    // in the hit count.
    driver.RunForSeconds(0.5);
    EXPECT_EQ(enemy->hits, hits) << "a dead target inside takes no more hits";
    EXPECT_EQ(beam->TargetsInBeam().size(), 1u) << "it keeps its place until it leaves";
    EXPECT_FLOAT_EQ(beam->DamageTimerOf(enemy), 0.0f);
}

TEST_F(LaserBeamTest, BeamsOwnTargetShowsTheMainHitParticleOthersTheOrdinaryOne) {
    const auto ordinary = ParticlePrefab("Ordinary");
    const auto mainParticle = ParticlePrefab("Main");
    HealthTarget* main = Beside("Main");
    HealthTarget* other = Beside("Other");
    LaserBeam* beam = Fire(
        [&](LaserBeam::Settings& settings) {
            settings.impactParticlesPrefab = ordinary;
            settings.impactMainTargetParticlePrefab = mainParticle;
        },
        main);
    beam->OnTriggerEnter(main->Collider());
    beam->OnTriggerEnter(other->Collider());
    ASSERT_TRUE(beam->HitParticleOf(main));
    ASSERT_TRUE(beam->HitParticleOf(other));
    // A search from the end that is limited to position 0 is a test for a prefix, so the check
    // holds even if the copy's name has something added to the template's name.
    EXPECT_EQ(beam->HitParticleOf(main)->gameObject().name().rfind("Main", 0), 0u);
    EXPECT_EQ(beam->HitParticleOf(other)->gameObject().name().rfind("Ordinary", 0), 0u);

    // Holding the particle separately allows two checks after the exit: the object itself is
    // destroyed, and the beam has also forgotten it.
    const Engine::Ref<Engine::ParticleSystem> particle = beam->HitParticleOf(other);
    beam->OnTriggerExit(other->Collider());
    driver.Step(1);
    EXPECT_FALSE(particle) << "leaving removes the particle";
    EXPECT_FALSE(beam->HitParticleOf(other));
}

TEST_F(LaserBeamTest, ZeroSparkSpacingSpawnsNoSparksInsteadOfLoopingForEver) {
    const auto sparkPrefab = ParticlePrefab("Spark");
    struct Case {
        float spacing;
        bool sparks;
    };
    // Walking along the beam by 0 or by -1 would never reach its end, so such spacings must give
    // no sparks at all. The spacing of 1 shows that the same setup does spawn them otherwise.
    for (const Case& spark : std::vector<Case>{{1.0f, true}, {0.0f, false}, {-1.0f, false}}) {
        SCOPED_TRACE(spark.spacing);
        LaserBeam* beam = Fire([&](LaserBeam::Settings& settings) {
            settings.laserParticlesPrefab = sparkPrefab;
            settings.laserParticlesFrequencyFrom = spark.spacing;
            settings.laserParticlesFrequencyTo = spark.spacing;
        });
        beam->StartAnimation(0.5f, 1.0f, 0.3f, 0.5f);
        driver.RunForSeconds(0.12);
        EXPECT_EQ(CountNamed("Spark") > 0, spark.sparks);
        EXPECT_LE(CountNamed("Spark"), static_cast<std::size_t>(LaserBeam::MAX_SPARKS_PER_ROUND));
        Engine::Object::Destroy(&beam->gameObject());
        // Remove the particles as well as the beam, since sparks left over from the first case
        // would be counted in the next, which expects none.
        for (auto* particle : Engine::Runtime::Instance().FindObjectsOfType<Engine::ParticleSystem>()) {
            Engine::Object::Destroy(&particle->gameObject());
        }
        driver.Step(1);
    }
}

} // namespace
} // namespace ModeTests
