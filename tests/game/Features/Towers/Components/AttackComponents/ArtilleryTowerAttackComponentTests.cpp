/*
 * Checks how the artillery attack picks its mode, times its salvos, aims, scatters and fills in
 * its shells. Most tests build a rig with one enemy, step a frame so that it becomes the current
 * target, and tap. The shells are then inspected as they stand, since a speed of 0 keeps them from
 * arriving. Where several cases run in one test, each rig gets its own place and shells are told
 * apart by comparing lists taken before and after a tap. Aiming and scattering are also called
 * directly, without a shot.
 */
#include "../../../Bullets/Components/ArtilleryShellTestSupport.h"
#include "Features/Bots/MainComponents/ABot.h"
#include "Features/Bots/PositionPredictors/ABotPositionPredictor.h"
#include "Features/Towers/Components/AttackComponents/ArtilleryTowerAttackComponent.h"
#include "ModeAttackRig.h"
#include "Support/GameTest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace ModeTests {
namespace {

using BulletTests::HealthTarget;
using BulletTests::MakeTarget;
using Engine::Vector3;
using Features::Bullets::Effects::DamageContinuousEffect;
using Features::Towers::Components::AttackComponents::ArtilleryModeSettings;
using Features::Towers::Components::AttackComponents::ArtilleryTowerAttackComponent;
using ShellTests::AArtilleryShell;
using ShellTests::Shells;
using ArtilleryRig = ModeRig<ArtilleryTowerAttackComponent>;
using Values = ArtilleryModeSettings::Values;

/// A mode whose shells stand still (speed 0) and land exactly on the aim point, fired by tapping.
ArtilleryModeSettings Mode(Values values) {
    if (!values.shellPrefab) {
        values.shellPrefab = ShellTests::ShellPrefab();
    }
    // A cooldown of exactly 0.3 becomes 100 s, which keeps timed attacks out of the tests that
    // tap. Other values, such as 0.5, pass through. A test that wants 0.3 itself can't get it from
    // this helper.
    values.attackCooldown = values.attackCooldown == 0.3f ? 100.0f : values.attackCooldown;
    return ArtilleryModeSettings(std::move(values));
}

// Shells that never arrive stay countable for the whole test. Both fields are overwritten, so a
// test that wants a miss radius has to set it after this call.
Values Still(Values values) {
    values.bulletSpeed = 0.0f;
    values.missRadius = 0.0f;
    return values;
}

class ArtilleryAttackTest : public GameTests::GameTest {
  protected:
    /// A tower at `position` with one enemy 10 units ahead, a current target from the next frame.
    ArtilleryRig RigWithEnemy(const ArtilleryModeSettings& mode, Vector3 position = {}) {
        ArtilleryRig rig = ArtilleryRig::Build(mode, position);
        enemy = MakeTarget("Enemy", position + Vector3{0, 0, 10});
        rig.AddEnemy(*enemy);
        driver.Step(1);
        return rig;
    }

    /// The shells that appeared since `before` was taken.
    static std::vector<AArtilleryShell*> NewShells(const std::vector<AArtilleryShell*>& before) {
        // Matches by address, so the shells in `before` must still exist; the address of a
        // destroyed one could be given to a new shell.
        std::vector<AArtilleryShell*> added;
        for (AArtilleryShell* shell : Shells()) {
            if (std::find(before.begin(), before.end(), shell) == before.end()) {
                added.push_back(shell);
            }
        }
        return added;
    }

    HealthTarget* enemy = nullptr;
};

TEST_F(ArtilleryAttackTest, ModesSwitchByTheirCountsAndStayDefaultWithoutAMatchingName) {
    struct Case {
        const char* what;
        std::string alternativeModeId;
        int before;
        int with;
        std::string attacks; // D default, A alternative
    };
    // With counts 3 and 1, attacks 1 to 3 are default, the 4th is alternative, and the cycle
    // starts again: DDDADDDA. With 0 before the switch the very first attack is alternative, yet
    // one default attack still comes between two alternatives. Names are matched with their case,
    // so "Alt" does not find "alt" and the default mode stays.
    const std::vector<Case> cases = {
        {"three default, one alternative", "alt", 3, 1, "DDDADDDA"},
        {"three default, two alternative", "alt", 3, 2, "DDDAADDDAA"},
        {"none before the switch: alternating", "alt", 0, 1, "ADADAD"},
        {"no mode of that name", "Alt", 3, 1, "DDDDDD"},
        {"no name", "", 3, 1, "DDDDDD"},
    };
    // The rigs of earlier cases are not removed, so each new one is set 100 units further along x,
    // away from the enemies of the others.
    float column = 0.0f;
    for (const Case& modes : cases) {
        SCOPED_TRACE(modes.what);
        Values alternative = Still({});
        alternative.modeId = "alt";
        alternative.damage = 7.0f;
        Values other = Still({});
        other.modeId = "other";
        other.damage = 5.0f;
        ArtilleryRig rig = RigWithEnemy(Mode(Still({})), {column += 100.0f, 0, 0});
        rig.AttackComponent().SetAlternativeModes({Mode(other), Mode(alternative)}, modes.alternativeModeId,
                                                  modes.before, modes.with);
        std::string fired;
        for (std::size_t i = 0; i < modes.attacks.size(); ++i) {
            const auto before = Shells();
            rig.AttackComponent().AttackByClick();
            const auto added = NewShells(before);
            ASSERT_EQ(added.size(), 1u);
            // Damage tells which mode fired: 1 is the default mode and 7 the one named "alt". The
            // mode named "other" deals 5 and would show as '?', so taking the first mode of the
            // list instead of the named one fails.
            fired += added[0]->Damage() == 7.0f ? 'A' : (added[0]->Damage() == 1.0f ? 'D' : '?');
        }
        EXPECT_EQ(fired, modes.attacks);
    }
}

TEST_F(ArtilleryAttackTest, CooldownIsTheDefaultModesWhicheverModeFires) {
    Values defaults = Still({});
    defaults.attackCooldown = 0.5f;
    Values alternative = Still({});
    alternative.modeId = "slow";
    alternative.attackCooldown = 50.0f;
    ArtilleryRig rig = RigWithEnemy(Mode(defaults));
    // With 0 and 1 the alternative mode fires first. If its own 50 s cooldown counted, only the
    // shell at 0.5 s would be out by the end.
    rig.AttackComponent().SetAlternativeModes({Mode(alternative)}, "slow", 0, 1);
    driver.RunForSeconds(2.6);
    EXPECT_EQ(Shells().size(), 5u) << "attacks at 0.5, 1, 1.5, 2 and 2.5 s";
}

TEST_F(ArtilleryAttackTest, SalvoShellsLeaveApartAroundOneAimPointFixedWhenItStarts) {
    struct Case {
        const char* what;
        float timeBetweenShells;
        std::vector<std::pair<int, std::size_t>> shellsAfterFrames; // cumulative frames, shells out
    };
    // The first shell leaves within the tap itself, at frame 0. A gap of 0 or less gives one shell
    // a frame, so three are out after frame 2. The last entry of each row checks that the salvo
    // then stops at 3.
    const std::vector<Case> cases = {
        {"0.1 s apart", 0.1f, {{0, 1}, {4, 1}, {9, 2}, {16, 3}, {60, 3}}},
        {"0 still waits a frame", 0.0f, {{0, 1}, {1, 2}, {2, 3}, {10, 3}}},
        {"below 0 as well", -1.0f, {{0, 1}, {1, 2}, {2, 3}, {10, 3}}},
    };
    float column = 0.0f;
    for (const Case& salvo : cases) {
        SCOPED_TRACE(salvo.what);
        Values values = Still({});
        values.shellsPerSalvo = 3;
        values.timeBetweenShells = salvo.timeBetweenShells;
        values.missRadius = 2.0f;
        const Vector3 origin{column += 100.0f, 0, 0};
        ArtilleryRig rig = RigWithEnemy(Mode(values), origin);
        const auto before = Shells();
        // Taken before the tap, because the enemy is moved right after it.
        const Vector3 aim = enemy->Position() + Vector3::up();
        rig.AttackComponent().AttackByClick();
        // The target moves away and dies: the rest of the salvo still leaves for the first aim.
        enemy->transform().SetPosition(origin + Vector3{30, 0, 30});
        enemy->health = 0.0f;
        int frames = 0;
        for (const auto& [at, count] : salvo.shellsAfterFrames) {
            // The frame numbers are cumulative, so only the difference is stepped: 4, then 9 - 4 =
            // 5, then 16 - 9 = 7.
            driver.Step(at - frames);
            frames = at;
            EXPECT_EQ(NewShells(before).size(), count) << "after " << at << " frames";
        }
        for (AArtilleryShell* shell : NewShells(before)) {
            const Vector3 miss = shell->TargetPosition() - aim;
            EXPECT_FLOAT_EQ(miss.y, 0.0f);
            // 4 is the miss radius of 2 squared, with a small margin for rounding. A shell that
            // followed the enemy to its new place would land about 36 units from the first aim.
            EXPECT_LE(miss.x * miss.x + miss.z * miss.z, 4.0f + 1e-4f);
        }
    }
}

TEST_F(ArtilleryAttackTest, NewAttackAndTheComponentsEndDropUnfiredShellsButNotThoseInFlight) {
    Values values = Still({});
    values.shellsPerSalvo = 5;
    values.timeBetweenShells = 0.5f;
    ArtilleryRig rig = RigWithEnemy(Mode(values));
    rig.AttackComponent().AttackByClick();
    driver.Step(1);
    rig.AttackComponent().AttackByClick();
    EXPECT_EQ(Shells().size(), 2u);
    EXPECT_EQ(rig.AttackComponent().SalvoCountRunning(), 1u);
    // Each tap sent one shell at once. The second salvo adds its next one after 0.5 s, which makes
    // 3; had the first salvo kept running, there would be 4.
    driver.RunForSeconds(0.55);
    EXPECT_EQ(Shells().size(), 3u) << "only the second salvo goes on";

    Engine::Object::Destroy(&rig.component->gameObject());
    // Three shells of the second salvo are still unfired. At 0.5 s apart they would all leave
    // within these 2 seconds if the salvo outlived its component.
    driver.RunForSeconds(2.0);
    EXPECT_EQ(Shells().size(), 3u) << "the shells out stay, no more leave";
}

TEST_F(ArtilleryAttackTest, ShellCarriesTheModesTheTowersAndTheComponentsValues) {
    auto area = AArtilleryShell::AreaPrefab(ShellTests::AreaPrefab().TryGet());
    Values values;
    values.missRadius = 0.0f;
    // The numbers differ from one another, so a value copied into the wrong field of the shell
    // shows up below.
    values.damage = 4.0f;
    values.bulletSpeed = 12.0f;
    values.explosionRadius = 3.0f;
    values.spawnAreaOnDestroyPrefab = area;
    values.areaEffectLifeTime = 2.5f;
    values.damageContinuousEffects = {DamageContinuousEffect{}};
    const ArtilleryModeSettings mode = Mode(values);
    ArtilleryRig rig = ArtilleryRig::Build(mode, {}, nullptr, {0, 0.5f, 0}, Team::BotTeam_2);
    enemy = MakeTarget("Enemy", {6, 0, 8}, Team::BotTeam_1);
    rig.AddEnemy(*enemy);
    rig.AttackComponent().SetArcsDuringFlightCount(2);
    auto statsEffect = std::make_shared<const DamageContinuousEffect>();
    rig.stats->AddEffect(statsEffect);
    driver.Step(1);

    rig.AttackComponent().AttackByClick();
    const auto shells = Shells();
    ASSERT_EQ(shells.size(), 1u);
    const AArtilleryShell& shell = *shells[0];
    EXPECT_EQ(shell.transform().parent(), &rig.bullets->transform());
    EXPECT_FLOAT_EQ(shell.StartPosition().y, 0.5f) << "from the spawn point";
    EXPECT_FLOAT_EQ((shell.TargetPosition() - Vector3{6, 1, 8}).magnitude(), 0.0f) << "1 unit above the target";
    // The enemy at (6, 0, 8) is 10 units away along the ground, so the flat direction is (0.6, 0,
    // 0.8). The raised aim point must not tilt the shell.
    const Vector3 forward = shell.transform().rotation() * Vector3::forward();
    EXPECT_NEAR(forward.x, 0.6f, 1e-4f) << "looking along the flat direction";
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_EQ(shell.OwnerTeam(), Team::BotTeam_2);
    EXPECT_FLOAT_EQ(shell.Damage(), 4.0f);
    EXPECT_FLOAT_EQ(shell.Speed(), 12.0f);
    EXPECT_FLOAT_EQ(shell.ExplosionRadius(), 3.0f);
    EXPECT_FLOAT_EQ(shell.AreaEffectLifeTime(), 2.5f);
    EXPECT_EQ(shell.AreaOnExplosionPrefab().TryGet(), area.TryGet());
    EXPECT_EQ(shell.ArcsDuringFlightCount(), 2);
    EXPECT_TRUE(shell.IsTowerShot());
    const auto& effects = shell.DamageEffectProcessor().EffectsView();
    ASSERT_EQ(effects.size(), 2u);
    // The mode's effects come before those of the tower's stats. Shared pointers compare by
    // address, so the shell has to carry the very same effect objects and not copies.
    EXPECT_EQ(effects[0], rig.AttackComponent().DefaultMode().GetDamageContinuousEffects(1)[0]) << "the mode's first";
    EXPECT_EQ(effects[1], statsEffect);
}

TEST_F(ArtilleryAttackTest, ShellStraightAboveTheSpawnPointLooksAlongWorldForward) {
    ArtilleryRig rig = ArtilleryRig::Build(Mode(Still({})));
    // The quarter turn makes the component's own forward differ from the world's, so falling back
    // to the component's rotation would fail. The enemy is only 0.001 units to the side, too
    // little to give a flat direction.
    rig.component->transform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    enemy = MakeTarget("Enemy", {0.001f, 0, 0});
    rig.AddEnemy(*enemy);
    driver.Step(1);
    rig.AttackComponent().AttackByClick();
    ASSERT_EQ(Shells().size(), 1u);
    const Vector3 forward = Shells()[0]->transform().rotation() * Vector3::forward();
    EXPECT_NEAR(forward.z, 1.0f, 1e-4f);
}

class FixedPredictor final : public Features::Bots::PositionPredictors::ABotPositionPredictor {
  public:
    Vector3 prediction;
    // -1 means that no prediction was asked for since the last reset. PredictPosition is const, so
    // it records the time through a const_cast.
    float lastTimeAhead = -1.0f;
    Vector3 PredictPosition(float timeAhead) const override {
        const_cast<FixedPredictor*>(this)->lastTimeAhead = timeAhead;
        return prediction;
    }
};

class PlainBot final : public Features::Bots::MainComponents::ABot {};

TEST_F(ArtilleryAttackTest, AimIsOneUnitAboveThePredictionOrThePosition) {
    struct Case {
        const char* what;
        bool usePredictor;
        float bulletSpeed;
        Vector3 expected;
    };
    // In the first case the flight takes 10 / 5 = 2 s, and the aim is the prediction (4, 0, 12)
    // raised by 1. The other two fall back to the bot's position (0, 0, 10), also raised by 1; a
    // speed of 0 gives no flight time to predict for.
    const std::vector<Case> cases = {
        {"predicted, 10 units at 5 per second", true, 5.0f, {4, 1, 12}},
        {"prediction off", false, 5.0f, {0, 1, 10}},
        {"a speed of 0 cannot predict", true, 0.0f, {0, 1, 10}},
    };
    auto* botObject = Engine::GameObject::Create("Bot");
    botObject->transform().SetPosition({0, 0, 10});
    auto* predictor = botObject->AddComponent<FixedPredictor>();
    predictor->prediction = {4, 0, 12};
    auto* bot = botObject->AddComponent<PlainBot>();
    bot->SetPositionPredictor(predictor);
    for (const Case& aim : cases) {
        SCOPED_TRACE(aim.what);
        Values values;
        values.bulletSpeed = aim.bulletSpeed;
        const ArtilleryModeSettings mode = Mode(values);
        ArtilleryRig rig = ArtilleryRig::Build(mode);
        rig.AttackComponent().SetUsePositionPredictorIfPossible(aim.usePredictor);
        predictor->lastTimeAhead = -1.0f;
        const Vector3 target = rig.AttackComponent().CalculateTargetPosition(bot, mode);
        EXPECT_FLOAT_EQ((target - aim.expected).magnitude(), 0.0f);
        // Only the predicted case expects an x other than 0, so x tells whether the predictor
        // should have been asked, for 2 s, or left at -1.
        EXPECT_FLOAT_EQ(predictor->lastTimeAhead, aim.expected.x != 0.0f ? 2.0f : -1.0f);
    }
}

TEST_F(ArtilleryAttackTest, MissRadiusScattersUniformlyInsideItsDiscOrNotAtAll) {
    const Vector3 aim{1, 2, 3};
    for (const float radius : {0.0f, -1.0f}) {
        EXPECT_EQ(ArtilleryTowerAttackComponent::ApplyMissRadius(aim, radius), aim) << radius;
    }
    // A circle of radius 5 / sqrt 2, about 3.54, holds half the disc's area, so an even scatter
    // puts about 200 of 400 points outside it. Drawing the distance itself evenly would put only
    // about 117 there, below the accepted 155 to 245. The spread by chance is about 10, so the
    // margin of 45 leaves random failures very unlikely.
    int outerHalf = 0;
    for (int i = 0; i < 400; ++i) {
        const Vector3 miss = ArtilleryTowerAttackComponent::ApplyMissRadius(aim, 5.0f) - aim;
        const float distance = std::sqrt(miss.x * miss.x + miss.z * miss.z);
        ASSERT_LE(distance, 5.0f + 1e-4f);
        ASSERT_FLOAT_EQ(miss.y, 0.0f);
        outerHalf += distance > 5.0f / std::sqrt(2.0f) ? 1 : 0;
    }
    EXPECT_NEAR(outerHalf, 200, 45) << "half the disc's area lies beyond radius / sqrt 2";
}

} // namespace
} // namespace ModeTests
