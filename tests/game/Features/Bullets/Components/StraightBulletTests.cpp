/*
 * Tests the straight bullet: which contacts count as hits, on which hit it ends, and how it
 * ricochets, homes, splits, shrinks and runs out of time. The fixture copies a bullet from a
 * template into a container and initializes it for the player's team, with speed 0 unless a test
 * passes another. Rules about hits are tested by calling the trigger method directly, while
 * motion, lifetime and the long split chain run through the driver. A bullet that ends is checked
 * through a reference that turns false, after the driver has stepped.
 */
#include "../BulletTestSupport.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Mathf.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Random.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace BulletTests {
namespace {

using Engine::Vector3;

class StraightBulletTest : public GameTests::GameTest {
  protected:
    Engine::GameObject* container = Engine::GameObject::Create("Bullets");

    StraightBullet* Fire(const Engine::PrefabRef<StraightBullet>& prefab, Vector3 direction, float speed = 0.0f,
                         float damage = 5.0f, Vector3 position = Vector3::zero()) {
        auto* bullet = Engine::Instantiate(prefab, position, Engine::Quaternion::identity(), &container->transform());
        bullet->Initialize(damage, direction, Team::PlayerTeam, speed, &container->transform());
        return bullet;
    }

    // The explicit cast gives the test macros a plain bool, true as long as the bullet exists.
    static bool Alive(const Engine::Ref<StraightBullet>& bullet) { return static_cast<bool>(bullet); }
};

struct HitRuleCase {
    const char* name;
    std::string fields;
    int endsOnHit; // 0: the bullet never ends by hits
};

TEST_F(StraightBulletTest, HitRulesDecideOnWhichHitTheBulletEnds) {
    const std::vector<HitRuleCase> cases = {
        {"first hit ends a default bullet", "", 1},
        {"three hits pierce two enemies", R"("_hitsCountToDestroy": 3)", 3},
        {"an invulnerable bullet never ends by hits", R"("_invulnerable": true)", 0},
    };
    for (const HitRuleCase& rule : cases) {
        SCOPED_TRACE(rule.name);
        Engine::Ref<StraightBullet> bullet = Fire(BulletPrefab(rule.fields), Vector3::forward());
        std::vector<HealthTarget*> targets;
        for (int i = 0; i < 4; ++i) {
            // The targets stand 20 ahead of the bullet and 3 apart, so they are hit only by the
            // contacts reported below, one at a time.
            targets.push_back(MakeTarget("Enemy" + std::to_string(i), {static_cast<float>(i) * 3.0f, 0.0f, 20.0f}));
        }
        int hitsDone = 0;
        for (HealthTarget* target : targets) {
            // An ended bullet must not be used again, so the loop stops here. With three hits
            // allowed, the third contact ends the bullet, the step removes it, and the fourth
            // target is never reached.
            if (!Alive(bullet)) {
                break;
            }
            bullet->OnTriggerEnter(target->Collider());
            ++hitsDone;
            // The step lets an ended bullet disappear before the next round asks whether it is
            // alive.
            driver.Step(1);
        }
        // A rule of 0 means that no hit ends the bullet, so all four targets are struck.
        EXPECT_EQ(hitsDone, rule.endsOnHit == 0 ? 4 : rule.endsOnHit);
        EXPECT_EQ(Alive(bullet), rule.endsOnHit == 0);
        for (int i = 0; i < hitsDone; ++i) {
            // Piercing costs no damage: the last target struck takes the same 5 as the first.
            EXPECT_FLOAT_EQ(targets[static_cast<std::size_t>(i)]->damageTaken, 5.0f);
        }
    }
}

TEST_F(StraightBulletTest, BulletThatEndedTakesNoFurtherContactsOfTheSameStep) {
    StraightBullet* bullet = Fire(BulletPrefab(), Vector3::forward());
    HealthTarget* first = MakeTarget("First", {0, 0, 0});
    HealthTarget* second = MakeTarget("Second", {0.2f, 0, 0});
    bullet->OnTriggerEnter(first->Collider());
    // There is no step between the two contacts, so the bullet object can still be called although
    // its single hit is used up. It has to ignore the second enemy by itself.
    bullet->OnTriggerEnter(second->Collider());
    EXPECT_EQ(first->hits, 1);
    EXPECT_EQ(second->hits, 0);
}

TEST_F(StraightBulletTest, ContactsWithOwnTeamDeadOrPlainObjectsAreIgnored) {
    Engine::Ref<StraightBullet> bullet = Fire(BulletPrefab(), Vector3::forward());
    HealthTarget* friendly = MakeTarget("Friend", {0, 0, 5}, Team::PlayerTeam);
    HealthTarget* dead = MakeTarget("Dead", {2, 0, 5}, Team::BotTeam_1, 0.0f);
    // This collider has no health target on its object, so the bullet has to cope with a contact
    // that leads to nothing it can damage.
    auto* plain = Engine::GameObject::Create("Rock")->AddComponent<Engine::SphereCollider>();

    bullet->OnTriggerEnter(friendly->Collider());
    bullet->OnTriggerEnter(dead->Collider());
    bullet->OnTriggerEnter(*plain);
    driver.Step(1);

    EXPECT_TRUE(Alive(bullet));
    EXPECT_EQ(bullet->HitsCount(), 0);
    EXPECT_EQ(friendly->hits + dead->hits, 0);
}

TEST_F(StraightBulletTest, RicochetTurnsToTheNearestEnemyNotYetHitThenAtRandomInThePlane) {
    StraightBullet* bullet =
        Fire(BulletPrefab(R"("_hitsCountToDestroy": 4, "_ricochetOnHit": true)"), Vector3::forward());
    HealthTarget* first = MakeTarget("First", {0, 0, 0});
    HealthTarget* near = MakeTarget("Near", {6, 0, 0});
    HealthTarget* far = MakeTarget("Far", {0, 0, -30});
    // The friend is 2 away and the near enemy 6, so a search by distance alone would send the
    // bullet towards its own team.
    MakeTarget("Friend", {-2, 0, 0}, Team::PlayerTeam);

    bullet->OnTriggerEnter(first->Collider());
    EXPECT_NEAR(bullet->Direction().x, 1.0f, 1e-4f);

    // Both First and Near have been hit now, which leaves Far at z = -30 as the only candidate,
    // although it is by far the most distant.
    bullet->OnTriggerEnter(near->Collider());
    EXPECT_NEAR(bullet->Direction().z, -1.0f, 1e-3f) << "the far enemy is the only one not hit";

    // Leave no enemy to turn to: two are dead and the third is destroyed, which takes the step
    // below to complete.
    first->health = 0.0f;
    near->health = 0.0f;
    Engine::Object::Destroy(&far->gameObject());
    driver.Step(1);
    // The new enemy is the one being hit, so it is no candidate either and the direction is
    // random. Only its properties can be checked: it stays level and has length 1. This is the
    // third hit of four, so the bullet lives on.
    bullet->OnTriggerEnter(MakeTarget("Last", bullet->transform().position())->Collider());
    EXPECT_FLOAT_EQ(bullet->Direction().y, 0.0f);
    EXPECT_NEAR(bullet->Direction().magnitude(), 1.0f, 1e-5f);
    EXPECT_TRUE(Alive(bullet));
}

TEST_F(StraightBulletTest, HomingBulletTurnsTowardsItsTargetAndFacesItsFlight) {
    StraightBullet* homing = Fire(BulletPrefab(), Vector3::right(), 5.0f);
    // This bullet is fired in the same way but gets no target, so any turn seen only in the other
    // one comes from homing.
    StraightBullet* straight = Fire(BulletPrefab(), Vector3::right(), 5.0f);
    HealthTarget* target = MakeTarget("Target", {0, 0, 20});
    homing->SetTarget(target, 4.0f);

    driver.Step(30);

    EXPECT_GT(homing->Direction().z, 0.5f);
    EXPECT_FLOAT_EQ(straight->Direction().z, 0.0f);
    EXPECT_GT(homing->transform().position().z, 0.5f);
    const Vector3 facing = homing->transform().forward();
    // Two unit vectors have a dot product of 1 only when they point the same way, so the model
    // must have turned along with the flight.
    EXPECT_NEAR(Vector3::Dot(facing, homing->Direction()), 1.0f, 1e-4f);
}

TEST_F(StraightBulletTest, SplitSendsBulletsAroundThePlaneWithTheParentsDamageAndTeam) {
    StraightBullet* bullet = Fire(BulletPrefab(), Vector3::forward(), 0.0f, 7.0f, {1, 0, 1});
    StraightBullet::Settings settings;
    settings.newBulletsOnDestroy = true;
    settings.newBulletPrefab = BulletPrefab("", "Tests/Child.prefab.json");
    settings.newBulletsCount = 4;
    settings.newBulletSpeedFrom = 2.0f;
    settings.newBulletSpeedTo = 3.0f;
    // The split settings are applied after Initialize, so they must not disturb the damage and
    // team that the children inherit.
    bullet->Configure(settings);

    bullet->OnTriggerEnter(MakeTarget("Enemy", {1, 0, 1})->Collider());
    std::vector<StraightBullet*> children;
    for (StraightBullet* other : Bullets()) {
        // No step has passed since the hit, so the parent may still be listed and has to be left
        // out.
        if (other != bullet) {
            children.push_back(other);
        }
    }

    ASSERT_EQ(children.size(), 4u);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const StraightBullet* child = children[i];
        const float degrees = std::atan2(child->Direction().z, child->Direction().x) * Engine::Mathf::Rad2Deg;
        // Four children are spaced 360 / 4 = 90 degrees apart, each allowed to stray by 15.
        // DeltaAngle takes care of the wrap: the child expected at 270 is measured by atan2 as
        // about -90, and the difference is still about 0.
        EXPECT_LE(std::abs(Engine::Mathf::DeltaAngle(degrees, 90.0f * static_cast<float>(i))), 15.0f);
        EXPECT_FLOAT_EQ(child->Damage(), 7.0f);
        EXPECT_EQ(child->OwnerTeam(), Team::PlayerTeam);
        EXPECT_GE(child->Speed(), 2.0f);
        EXPECT_LE(child->Speed(), 3.0f);
        EXPECT_EQ(child->transform().parent(), &container->transform());
        EXPECT_EQ(child->SplitDepth(), 1);
    }
}

// A chain of templates each splitting in two into the next (content cannot hold a cycle, so a
// chain is the longest family it can author). Splits stop after the allowed depth, so the
// family stays 1 + 2 + 4 bullets however long the chain is.
TEST_F(StraightBulletTest, ChainOfSplittingTemplatesStopsAtTheSplitDepthLimit) {
    GameTests::TempDataFolder folder;
    // Templates resolve their references when a copy is made: keep the root until the end.
    struct RootGuard {
        std::string previous = Engine::AssetDatabase::Root();
        ~RootGuard() { Engine::AssetDatabase::SetRoot(previous); }
    } rootGuard;
    std::filesystem::create_directories(folder.Path() / "Prefabs");
    constexpr int kChainLength = 6;
    for (int i = 0; i < kChainLength; ++i) {
        // Each template names the next one, and the last gets no split fields, which ends the
        // chain.
        const std::string next =
            i + 1 < kChainLength
                ? R"(, "_newBulletsOnDestroy": true, "_newBulletsCount": 2, "_newBulletPrefab": "Prefabs/Split)" +
                      std::to_string(i + 1) + R"(.prefab.json")"
                : "";
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before anything loads it.
        std::ofstream(folder.Path() / "Prefabs" / ("Split" + std::to_string(i) + ".prefab.json"))
            << R"({"root": {"name": "Split", "components": [
                {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.1}},
                {"type": "StraightBullet", "fields": {"_speed": 0)"
            << next << "}}]}}";
    }
    Engine::AssetDatabase::SetRoot(folder.Path().string());
    // The classes must be registered before the template is loaded, as it refers to its components
    // by type name.
    Engine::RegisterEngineClasses();
    Features::Bullets::RegisterBulletClasses();
    auto* prefab = Engine::AssetDatabase::Load<Engine::Prefab>("Prefabs/Split0.prefab.json");
    ASSERT_NE(prefab, nullptr);

    // The huge health keeps the enemy alive through every hit, since a dead one would be ignored
    // and the count would fall short.
    HealthTarget* enemy = MakeTarget("Enemy", {0, 0, 0}, Team::BotTeam_1, 1e9f, 2.0f);
    Fire(Engine::PrefabRef<StraightBullet>(prefab), Vector3::forward());
    driver.Step(30);

    // Without the limit six generations would strike 1 + 2 + 4 + 8 + 16 + 32 = 63 times.
    EXPECT_EQ(enemy->hits, 1 + 2 + 4);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(StraightBulletTest, ShrinkingBulletIsRemovedAboutOneSecondAfterItWasCreated) {
    Engine::Ref<StraightBullet> bullet =
        Fire(BulletPrefab(R"("_changeBulletSizeSpeed": -1)"), Vector3::forward(), 1.0f);
    // Shrinking by 1 per second uses up a size of 1 after one second, so the bullet is checked
    // shortly before and shortly after, at 0.95 s and 1.05 s.
    driver.RunForSeconds(0.95);
    EXPECT_TRUE(Alive(bullet));
    driver.RunForSeconds(0.1);
    EXPECT_FALSE(Alive(bullet));
}

TEST_F(StraightBulletTest, BulletThatMissesEverythingEndsAfterItsLifetime) {
    Engine::Ref<StraightBullet> bullet = Fire(BulletPrefab(), Vector3::forward(), 3.0f);
    // The two checks lie 0.1 s before and 0.1 s after the lifetime, which leaves room for the
    // length of a step.
    driver.RunForSeconds(StraightBullet::LIFE_TIME - 0.1);
    EXPECT_TRUE(Alive(bullet));
    driver.RunForSeconds(0.2);
    EXPECT_FALSE(Alive(bullet));
}

TEST_F(StraightBulletTest, MotionValuesThatAreNotFiniteNeverMakeThePositionNonFinite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Vector3 direction;
        float speed;
        float followRate;
    };
    // Each case spoils one value. Infinity is as harmful as NaN here, because infinity times a
    // zero component of the direction gives NaN. The last case has finite values but a direction
    // without length, which cannot be normalized by plain division.
    const std::vector<Case> cases = {
        {Vector3::forward(), nan, 0.0f}, {Vector3::forward(), inf, 0.0f}, {Vector3::forward(), -inf, 0.0f},
        {{nan, 0.0f, 1.0f}, 5.0f, 0.0f}, {{inf, 0.0f, 0.0f}, 5.0f, 0.0f}, {Vector3::forward(), 5.0f, nan},
        {Vector3::zero(), 5.0f, 1.0f},
    };
    HealthTarget* target = MakeTarget("Target", {0, 0, 50});
    std::vector<StraightBullet*> bullets;
    for (const Case& motion : cases) {
        StraightBullet* bullet = Fire(BulletPrefab(), motion.direction, motion.speed);
        bullet->SetTarget(target, motion.followRate);
        bullets.push_back(bullet);
    }
    // Several steps are taken because a bad value may first reach the direction and only later the
    // position. Once a coordinate is NaN, adding to it keeps it NaN, so checking at the end is
    // enough.
    driver.Step(10);
    for (StraightBullet* bullet : bullets) {
        const Vector3 position = bullet->transform().position();
        EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
    }
}

} // namespace
} // namespace BulletTests
