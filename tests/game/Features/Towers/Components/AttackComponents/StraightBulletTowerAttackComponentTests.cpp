/*
 * Checks when the rows of a burst leave, how the bullets of a row are spread, where they are
 * aimed, and what ends a burst early. Most tests tap a tower that fires motionless bullets, so
 * each shot stays where it started and can be counted and measured. The aiming test fires nothing
 * and calls the two calculation steps itself, target position first and direction second. Tests
 * that loop over cases build a new tower for each one and clear the bullets in between where any
 * were fired.
 */
#include "Features/Bots/MainComponents/ABot.h"
#include "Features/Bots/PositionPredictors/ABotPositionPredictor.h"
#include "StraightAttackRig.h"
#include "Support/GameTest.h"
#include "engine/Math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

namespace AttackTests {
namespace {

using BulletTests::Bullets;
using BulletTests::HealthTarget;
using BulletTests::MakeTarget;
using BulletTests::StraightBullet;
using Engine::Vector3;
using Values = StraightBulletModeSettings::Values;

TEST_F(StraightAttackTest, RowsOfABurstLeaveTogetherOrTimeBetweenRowsApart) {
    struct Case {
        float timeBetweenRows;
        std::vector<std::size_t> bulletsAtZeroPointOneAndThreeAndFive;
        std::size_t bulletsRightAfterTheAttack;
    };
    // With a gap of 0.2 the rows leave at 0, 0.2 and 0.4 seconds. The counts are taken at 0.1, 0.3
    // and 0.5, halfway between rows, so a frame more or less does not change 1, 2, 3. With no gap
    // all three are out before the tap returns.
    const std::vector<Case> cases = {{0.0f, {3, 3, 3}, 3}, {0.2f, {1, 2, 3}, 1}};
    for (const Case& burst : cases) {
        SCOPED_TRACE(burst.timeBetweenRows);
        Values values = Still({});
        values.attackCooldown = 100.0f;
        values.rowsPerBurst = 3;
        values.timeBetweenRows = burst.timeBetweenRows;
        StraightAttackRig rig = RigWithEnemy(values);
        rig.Attack().AttackByClick();
        EXPECT_EQ(Bullets().size(), burst.bulletsRightAfterTheAttack);
        std::vector<std::size_t> counts;
        for (int i = 0; i < 3; ++i) {
            driver.RunForSeconds(i == 0 ? 0.1 : 0.2);
            counts.push_back(Bullets().size());
        }
        EXPECT_EQ(counts, burst.bulletsAtZeroPointOneAndThreeAndFive);
        // Bullets() sees the whole runtime, so bullets left over would be counted in the next
        // case. The frame step after the loop lets the removal take effect.
        for (StraightBullet* bullet : Bullets()) {
            Engine::Object::Destroy(&bullet->gameObject());
        }
        driver.Step(1);
    }
}

TEST_F(StraightAttackTest, EveryRowIsAimedAgainAtWhereTheTargetIsNow) {
    Values values = Still({});
    values.attackCooldown = 100.0f;
    values.rowsPerBurst = 2;
    StraightAttackRig rig = RigWithEnemy(values);
    rig.Attack().AttackByClick();
    // Moved after the first row has left and before the second is due. The first bullet must keep
    // its +Z direction, while the second, aimed afresh, flies along +X.
    enemy->transform().SetPosition({10, 0, 0});
    driver.RunForSeconds(0.25);

    const auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 2u);
    EXPECT_NEAR(bullets[0]->Direction().z, 1.0f, 1e-5f);
    EXPECT_NEAR(bullets[1]->Direction().x, 1.0f, 1e-5f);
}

TEST_F(StraightAttackTest, NewAttackDropsTheRowsOfTheEarlierBurstNotYetFired) {
    Values values = Still({});
    values.attackCooldown = 100.0f;
    values.rowsPerBurst = 3;
    StraightAttackRig rig = RigWithEnemy(values);
    rig.Attack().AttackByClick();
    driver.RunForSeconds(0.1);
    rig.Attack().AttackByClick();
    driver.RunForSeconds(1.0);
    // One row of the first burst was out when the second tap came, and the second burst adds its
    // full three. Had the two waiting rows survived, there would be six bullets.
    EXPECT_EQ(Bullets().size(), 1u + 3u);
}

TEST_F(StraightAttackTest, BulletsOfARowStartSideBySideAndFlyTheSameWay) {
    struct Case {
        int perRow;
        std::vector<float> sideOffsets;
    };
    // Neighbours are 0.2 apart and the row is centred on the muzzle, so an even count leaves the
    // middle empty: two bullets sit at 0.1 and -0.1, three at 0.2, 0 and -0.2. The first bullet
    // has the largest x.
    for (const Case& row : std::vector<Case>{{1, {0.0f}}, {2, {0.1f, -0.1f}}, {3, {0.2f, 0.0f, -0.2f}}}) {
        SCOPED_TRACE(row.perRow);
        Values values = Still({});
        values.attackCooldown = 100.0f;
        values.bulletsPerRow = row.perRow;
        StraightAttackRig rig = RigWithEnemy(values);
        rig.Attack().AttackByClick();
        const auto bullets = Bullets();
        ASSERT_EQ(bullets.size(), row.sideOffsets.size());
        for (std::size_t i = 0; i < bullets.size(); ++i) {
            // Aimed along +Z, the side vector Cross(direction, up) is -X.
            EXPECT_NEAR(bullets[i]->transform().position().x, row.sideOffsets[i], 1e-5f);
            EXPECT_NEAR(bullets[i]->Direction().z, 1.0f, 1e-5f);
            Engine::Object::Destroy(&bullets[i]->gameObject());
        }
        driver.Step(1);
    }
}

TEST_F(StraightAttackTest, TargetStraightBelowTheSpawnPointIsShotAlongTheTowersForward) {
    Values values = Still({});
    values.attackCooldown = 100.0f;
    // Built by hand because RigWithEnemy takes no spawn offset. With the muzzle at (0, 3, 0) and
    // the enemy at the origin, nothing is left of the offset once height is ignored, so the target
    // gives no direction.
    StraightAttackRig rig = StraightAttackRig::Build(Mode(values), {}, nullptr, {0, 3, 0});
    // A yaw of 90 degrees turns forward from +Z to +X, which tells the tower's own forward apart
    // from a fixed world axis.
    rig.component->transform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    enemy = MakeTarget("Below", {0, 0, 0});
    rig.AddEnemy(*enemy);
    driver.Step(1);
    rig.Attack().AttackByClick();
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_NEAR(Bullets()[0]->Direction().x, 1.0f, 1e-5f);
}

class FixedPredictor final : public Features::Bots::PositionPredictors::ABotPositionPredictor {
  public:
    Vector3 prediction;
    // Stays at -1 until the first request, a value no real lead time can have.
    float lastTimeAhead = -1.0f;
    Vector3 PredictPosition(float timeAhead) const override {
        // The overridden method is const, so the request is recorded through a cast; the component
        // itself is not a const object, which keeps the write well defined.
        const_cast<FixedPredictor*>(this)->lastTimeAhead = timeAhead;
        return prediction;
    }
};

class PlainBot final : public Features::Bots::MainComponents::ABot {};

TEST_F(StraightAttackTest, AimUsesThePredictionOnlyWhenItMakesSense) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        bool usePredictor;
        float bulletSpeed;
        Vector3 prediction;
        bool aimsAtPrediction;
    };
    // Comparisons with NaN are false, so a check such as `speed <= 0` alone would let a NaN speed
    // through; hence its own case beside zero and negative speeds. The unusable predictions have
    // one bad coordinate, which is enough to reject the whole point.
    const std::vector<Case> cases = {
        {"a usable prediction", true, 10.0f, {10, 0, 10}, true},
        {"the mode does not ask for it", false, 10.0f, {10, 0, 10}, false},
        {"bullet speed 0", true, 0.0f, {10, 0, 10}, false},
        {"negative bullet speed", true, -4.0f, {10, 0, 10}, false},
        {"NaN bullet speed", true, nan, {10, 0, 10}, false},
        {"NaN prediction", true, 10.0f, {nan, 0, 10}, false},
        {"infinite prediction", true, 10.0f, {inf, 0, 10}, false},
    };
    auto* botObject = Engine::GameObject::Create("Bot");
    botObject->transform().SetPosition({0, 0, 10});
    auto* predictor = botObject->AddComponent<FixedPredictor>();
    auto* bot = botObject->AddComponent<PlainBot>();
    bot->SetTeam(Features::Bots::Shared::Team::BotTeam_1);
    bot->SetPositionPredictor(predictor);
    for (const Case& aim : cases) {
        SCOPED_TRACE(aim.name);
        Values values;
        values.bulletSpeed = aim.bulletSpeed;
        values.usePositionPredictorIfPossible = aim.usePredictor;
        StraightBulletModeSettings mode = Mode(values);
        StraightAttackRig rig = StraightAttackRig::Build(mode);
        // One bot and predictor serve all cases, so the prediction must be replaced before the
        // target is calculated.
        predictor->prediction = aim.prediction;

        const Vector3 target = rig.Attack().CalculateTargetPosition(bot, mode);
        const Vector3 direction = rig.Attack().CalculateDirection(target);

        // A rejected prediction falls back to the bot's actual position, (0, 0, 10).
        const Vector3 expected = aim.aimsAtPrediction ? aim.prediction : Vector3{0, 0, 10};
        EXPECT_FLOAT_EQ(target.x, expected.x);
        EXPECT_FLOAT_EQ(target.z, expected.z);
        EXPECT_NEAR(direction.magnitude(), 1.0f, 1e-5f);
        if (aim.aimsAtPrediction) {
            // The lead time comes from the distance to where the bot is now, 10 / 10 = 1 second,
            // and not from the predicted point, which is about 14.1 away.
            EXPECT_FLOAT_EQ(predictor->lastTimeAhead, 1.0f) << "distance 10 at speed 10";
        }
    }
}

// The upgrade disposes the old tower component in the middle of a burst; its routine resumes
// in the frame before the component is released and must fire nothing.
TEST_F(StraightAttackTest, BurstOfAReplacedTowerComponentFiresNoFurtherRows) {
    Values values = Still({});
    values.attackCooldown = 100.0f;
    values.rowsPerBurst = 3;
    values.timeBetweenRows = 0.01f;
    StraightAttackRig rig = RigWithEnemy(values);
    rig.Attack().AttackByClick();
    Values next = Still({});
    next.attackCooldown = 100.0f;
    // Replaced in the same frame as the tap, when only the first row is out and two are still
    // waiting. The new component gets the long cooldown too, so that shots of its own do not blur
    // the count.
    rig.tower->UpgradeTower(MakeStraightComponent(Mode(next), {}, "StraightTower2"), rig.bullets, 2);

    driver.Step(10);

    EXPECT_EQ(Bullets().size(), 1u);
    EXPECT_FALSE(LogHas(Engine::LogLevel::Error, ""));
}

} // namespace
} // namespace AttackTests
