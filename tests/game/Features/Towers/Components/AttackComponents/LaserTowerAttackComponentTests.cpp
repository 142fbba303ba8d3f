/*
 * Taps hand-built laser towers and checks where their beams run, how their width changes, when
 * they hit and when they go. Most tests go through one fixture, which builds a tower, hands it an
 * enemy and steps a frame before the tap. Time is then moved on through the test driver, and the
 * beams are looked up in the runtime, so a beam counts whichever tower fired it.
 */
#include "ModeAttackRig.h"
#include "Support/GameTest.h"

#include <gtest/gtest.h>
#include <vector>

namespace ModeTests {
namespace {

using BulletTests::HealthTarget;
using BulletTests::MakeTarget;
using Engine::Vector3;
using Values = LaserModeSettings::Values;

// Fills in a plain beam only where the caller set none, but overwrites the cooldown in every case,
// so a test cannot choose its own through this helper.
LaserModeSettings Mode(Values values) {
    if (!values.laserBeamPrefab) {
        values.laserBeamPrefab = BeamPrefab();
    }
    values.attackCooldown = 100.0f; // the tests fire by tapping
    return LaserModeSettings(std::move(values));
}

class LaserAttackTest : public GameTests::GameTest {
  protected:
    // `enemyPosition` is relative to the tower: a tower at x = 50 with the default offset gets its
    // enemy at (50, 0, 10). The enemy is entered before the frame step, so the tower has had one
    // frame to take it up when the test taps.
    LaserRig RigWithEnemy(Values values, Vector3 enemyPosition = {0, 0, 10}, Vector3 towerPosition = {},
                          BulletsContainer* bullets = nullptr, Vector3 spawnOffset = {}) {
        LaserRig rig = LaserRig::Build(Mode(std::move(values)), towerPosition, bullets, spawnOffset);
        HealthTarget* enemy = MakeTarget("Enemy", towerPosition + enemyPosition);
        enemies.push_back(enemy);
        rig.AddEnemy(*enemy);
        driver.Step(1);
        return rig;
    }

    // In the order of the RigWithEnemy calls, so index 0 belongs to the first rig.
    std::vector<HealthTarget*> enemies;
};

TEST_F(LaserAttackTest, FixedBeamRuns290AlongTheTargetAndHitsEveryIntervalInside) {
    LaserRig rig = RigWithEnemy({});
    rig.AttackComponent().AttackByClick();
    const auto beams = Beams();
    ASSERT_EQ(beams.size(), 1u);
    const Engine::LineRenderer& line = *beams[0]->Line();
    EXPECT_EQ(line.GetPosition(0), (Vector3{0, 0, 0}));
    // The enemy stands 10 away, yet the line runs on to 290: the target gives the direction but
    // does not end the beam.
    EXPECT_EQ(line.GetPosition(1), (Vector3{0, 0, 290}));
    EXPECT_EQ(beams[0]->transform().parent(), &rig.bullets->transform());

    driver.RunForSeconds(0.15);
    EXPECT_EQ(enemies[0]->hits, 0);
    driver.RunForSeconds(0.15);
    EXPECT_EQ(enemies[0]->hits, 1);
    driver.RunForSeconds(0.4);
    EXPECT_GE(enemies[0]->hits, 2);
    EXPECT_LE(enemies[0]->hits, 3);
    EXPECT_FLOAT_EQ(enemies[0]->damageTaken, static_cast<float>(enemies[0]->hits));
}

TEST_F(LaserAttackTest, TargetAboveTheSpawnPointGivesALevelDirectionShorterThanOne) {
    // The muzzle is 3 up and the target 4 ahead at height 0, so the offset (0, -3, 4) has length 5
    // and normalises to (0, -0.6, 0.8). Dropping y without normalising again leaves 0.8, so the
    // beam stays at height 3 and ends at z = 232.
    LaserRig rig = RigWithEnemy({}, {0, 0, 4}, {}, nullptr, {0, 3, 0});
    rig.AttackComponent().AttackByClick();
    ASSERT_EQ(Beams().size(), 1u);
    const Vector3 end = Beams()[0]->Line()->GetPosition(1);
    EXPECT_NEAR(end.x, 0.0f, 1e-4f);
    EXPECT_NEAR(end.y, 3.0f, 1e-4f);
    EXPECT_NEAR(end.z, 0.8f * 290.0f, 1e-3f);
}

TEST_F(LaserAttackTest, AttackRemovesTheStandingBeamsOfEveryLaserTowerOfTheLevel) {
    LaserRig first = RigWithEnemy({});
    // Passing the first rig's container puts both towers' beams under one parent, as towers of one
    // level have it.
    LaserRig second = RigWithEnemy({}, {0, 0, 10}, {50, 0, 0}, first.bullets);
    first.AttackComponent().AttackByClick();
    second.AttackComponent().AttackByClick();
    driver.Step(1);
    ASSERT_EQ(Beams().size(), 1u) << "the second attack removed the first tower's beam";
    driver.RunForSeconds(0.3);
    const Engine::Ref<LaserBeam> standing = Beams()[0];
    EXPECT_GT(standing->CurrentWidth(), 0.0f);

    first.AttackComponent().AttackByClick();
    driver.Step(1);
    const auto beams = Beams();
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_FALSE(standing);
    EXPECT_LT(beams[0]->CurrentWidth(), 0.05f) << "the new beam starts narrow";
}

TEST_F(LaserAttackTest, BeamWidensHoldsNarrowsAndGoesAfterAboutTwoSeconds) {
    LaserRig rig = RigWithEnemy({});
    rig.AttackComponent().AttackByClick();
    const Engine::Ref<LaserBeam> beam = Beams()[0];
    struct Moment {
        double at;
        float minWidth, maxWidth;
    };
    double now = 0.0;
    // Times count from the tap, so each pass runs only the difference: 0.25, 0.75, then 0.65
    // seconds. The width is about half at 0.25 and 1.65, and equal bounds pin it to 0.5 at 1.0.
    for (const Moment& moment : std::vector<Moment>{{0.25, 0.2f, 0.3f}, {1.0, 0.5f, 0.5f}, {1.65, 0.2f, 0.3f}}) {
        SCOPED_TRACE(moment.at);
        driver.RunForSeconds(moment.at - now);
        now = moment.at;
        ASSERT_TRUE(beam);
        EXPECT_GE(beam->CurrentWidth(), moment.minWidth);
        EXPECT_LE(beam->CurrentWidth(), moment.maxWidth);
    }
    driver.RunForSeconds(1.8 - now);
    EXPECT_TRUE(beam);
    driver.RunForSeconds(0.2);
    EXPECT_FALSE(beam);
}

TEST_F(LaserAttackTest, FollowingBeamTracksItsTargetAndGoesWhenItDies) {
    Values values;
    values.laserFollowTarget = true;
    LaserRig rig = RigWithEnemy(values);
    rig.AttackComponent().AttackByClick();
    const Engine::Ref<LaserBeam> beam = Beams()[0];
    EXPECT_FLOAT_EQ(beam->Length(), 100.0f);
    enemies[0]->transform().SetPosition({1, 0, 8});
    driver.Step(1);
    // Before the move the length was 100; after one frame the end point is the target's own
    // position.
    EXPECT_EQ(beam->Line()->GetPosition(1), (Vector3{1, 0, 8}));

    enemies[0]->health = 0.0f;
    driver.Step(1);
    EXPECT_FALSE(beam);
}

TEST_F(LaserAttackTest, GoneOrDeadTargetGetsNoBeam) {
    LaserRig rig = LaserRig::Build(Mode({}));
    HealthTarget* dead = MakeTarget("Dead", {0, 0, 5});
    dead->health = 0.0f;
    // Called directly, because going through the finder might leave out the dead target before the
    // check under test is reached. The second call passes an empty reference.
    rig.AttackComponent().FireLaserAtTarget(dead, rig.AttackComponent().DefaultMode());
    rig.AttackComponent().FireLaserAtTarget({}, rig.AttackComponent().DefaultMode());
    EXPECT_TRUE(Beams().empty());
}

} // namespace
} // namespace ModeTests
