/*
 * Checks what a projectile does with its effects when it hits: healing the main point, exploding,
 * and putting continuous effects on the target. The fixture fires a real bullet, but the tests
 * call its trigger and effect methods themselves, so the outcome does not depend on flight or
 * collision timing. Effects are added after Initialize, because Initialize clears those added
 * earlier. The last test needs no game and checks only the rule for which volleys an effect joins.
 */
#include "../BulletTestSupport.h"
#include "Features/Bullets/Effects/DamageExplosionEffect.h"
#include "Features/Bullets/Effects/HealingMainPointEffect.h"
#include "Features/MainPoints/MainPoint.h"
#include "Support/GameTest.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Quaternion.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace BulletTests {
namespace {

using Engine::Vector3;
using Features::Bullets::Effects::DamageContinuousEffect;
using Features::Bullets::Effects::DamageExplosionEffect;
using Features::Bullets::Effects::HealingMainPointEffect;

class ProjectileTest : public GameTests::GameTest {
  protected:
    Engine::GameObject* container = Engine::GameObject::Create("Bullets");

    StraightBullet* Fire(float damage, Vector3 position = Vector3::zero()) {
        auto* bullet =
            Engine::Instantiate(BulletPrefab(), position, Engine::Quaternion::identity(), &container->transform());
        bullet->Initialize(damage, Vector3::forward(), Team::PlayerTeam, 0.0f, &container->transform());
        return bullet;
    }

    // Starts at 50 of 100, which leaves room for a heal to show.
    Features::MainPoints::MainPoint* DamagedMainPoint() {
        auto* mainPoint = Engine::GameObject::Create("MainPoint")->AddComponent<Features::MainPoints::MainPoint>();
        mainPoint->Initialize(100.0f);
        mainPoint->TakeDamage(50.0f);
        return mainPoint;
    }
};

TEST_F(ProjectileTest, HealingGivesTheMainPointAShareOfTheDamageAndThreeSharesOnAKill) {
    struct Case {
        const char* name;
        float percentage;
        float targetHealth;
        float expectedHeal;
    };
    // With 10 damage and a share of 0.15 a hit heals 1.5. A target with 10 health dies from the
    // same hit, so the heal is 3 * 1.5 = 4.5.
    const std::vector<Case> cases = {
        {"a hit heals its share", 0.15f, 100.0f, 1.5f},
        {"a killing hit heals three shares", 0.15f, 10.0f, 4.5f},
        {"a share of 0 is never added", 0.0f, 10.0f, 0.0f},
        {"a negative share is never added", -0.2f, 10.0f, 0.0f},
    };
    for (const Case& heal : cases) {
        SCOPED_TRACE(heal.name);
        auto* mainPoint = DamagedMainPoint();
        StraightBullet* bullet = Fire(10.0f);
        bullet->AddEffect(std::make_shared<const HealingMainPointEffect>(heal.percentage));
        bullet->OnTriggerEnter(MakeTarget("Enemy", {0, 0, 0}, Team::BotTeam_1, heal.targetHealth)->Collider());
        EXPECT_NEAR(mainPoint->CurrentHealth(), 50.0f + heal.expectedHeal, 1e-4f);
        EXPECT_EQ(bullet->HealingMainPointEffectProcessor().HasEffects(), heal.percentage > 0.0f);
        // The bullet is never told which main point to heal, so the old one has to be gone before
        // the next case. Destroyed objects leave at the end of the frame, hence the step.
        Engine::Object::Destroy(&mainPoint->gameObject());
        driver.Step(1);
    }
}

TEST_F(ProjectileTest, ExplosionGoesOffOncePerTargetAndEveryTimeWithoutOne) {
    StraightBullet* bullet = Fire(5.0f);
    bullet->AddEffect(std::make_shared<const DamageExplosionEffect>(3.0f, 1.0f));
    // The explosion has a radius of 3 and deals 1. First and Second are living enemies within it;
    // the other three each have one reason to be spared: own team, no health left, or too far
    // away.
    HealthTarget* first = MakeTarget("First", {0, 0, 0});
    HealthTarget* second = MakeTarget("Second", {1, 0, 0});
    HealthTarget* friendly = MakeTarget("Friend", {0, 0, 1}, Team::PlayerTeam);
    HealthTarget* dead = MakeTarget("Dead", {-1, 0, 0}, Team::BotTeam_1, 0.0f);
    HealthTarget* outside = MakeTarget("Outside", {10, 0, 0});

    bullet->ApplyEffects(first, Vector3::zero(), 5.0f);
    // A repeat for the same target must not explode again, so both enemies stay at 1. The 5 passed
    // in is the hit's damage and does not change the explosion's.
    bullet->ApplyEffects(first, Vector3::zero(), 5.0f);
    EXPECT_FLOAT_EQ(second->damageTaken, 1.0f) << "flat damage, once for the same target";
    EXPECT_FLOAT_EQ(first->damageTaken, 1.0f) << "the hit target is inside the sphere";

    // A new target sets off one more explosion, and a null target sets one off on each call, since
    // there is nothing to remember it by: Second goes from 1 to 1 + 1 + 2 = 4.
    bullet->ApplyEffects(second, Vector3::zero(), 5.0f);
    bullet->ApplyEffects(nullptr, Vector3::zero(), 5.0f);
    bullet->ApplyEffects(nullptr, Vector3::zero(), 5.0f);
    EXPECT_FLOAT_EQ(second->damageTaken, 4.0f);
    EXPECT_EQ(friendly->hits + dead->hits + outside->hits, 0);
}

TEST_F(ProjectileTest, HitPutsItsContinuousEffectsOnTheTargetInOrder) {
    StraightBullet* bullet = Fire(1.0f);
    auto slow = std::make_shared<const DamageContinuousEffect>("slow", 2.0f);
    auto burn = std::make_shared<const DamageContinuousEffect>("burn", 1.0f);
    // The null entry in the middle must be skipped without upsetting the order of the others. The
    // target then holds the very same effect objects, compared by pointer.
    bullet->AddEffects(std::vector<std::shared_ptr<const DamageContinuousEffect>>{slow, nullptr, burn});
    HealthTarget* target = MakeTarget("Enemy", {0, 0, 0});

    bullet->OnTriggerEnter(target->Collider());

    ASSERT_EQ(target->effects.size(), 2u);
    EXPECT_EQ(target->effects[0], slow);
    EXPECT_EQ(target->effects[1], burn);
}

// Initialize starts the bullet with no effects, so whoever fires one has to add them afterwards.
TEST_F(ProjectileTest, EffectsAddedBeforeInitializeAreDropped) {
    auto* bullet = Engine::Instantiate(BulletPrefab(), Vector3::zero(), Engine::Quaternion::identity(), nullptr);
    bullet->AddEffect(std::make_shared<const HealingMainPointEffect>(0.5f));
    bullet->AddEffect(std::make_shared<const DamageExplosionEffect>());
    bullet->Initialize(1.0f, Vector3::forward(), Team::PlayerTeam, 0.0f, nullptr);
    EXPECT_FALSE(bullet->HealingMainPointEffectProcessor().HasEffects());
    EXPECT_FALSE(bullet->DamageExplosionEffectProcessor().HasEffects());
}

TEST(EffectShotNumber, EffectTakesPartInEveryVolleyBelowTwoElseInItsMultiples) {
    struct Case {
        int shotNumberToUse;
        std::vector<int> volleysIn1To12;
    };
    // Below 2, including 0 and negative numbers, the value sets no limit. From 2 on the volley
    // must be a multiple: 3 takes part in 3, 6, 9 and 12.
    const std::vector<Case> cases = {
        {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {-3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {3, {3, 6, 9, 12}},
        {4, {4, 8, 12}},
    };
    for (const Case& rule : cases) {
        HealingMainPointEffect effect;
        effect.SetShotNumberToUse(rule.shotNumberToUse);
        std::vector<int> taken;
        for (int volley = 1; volley <= 12; ++volley) {
            if (effect.AppliesToShot(volley)) {
                taken.push_back(volley);
            }
        }
        EXPECT_EQ(taken, rule.volleysIn1To12) << "ShotNumberToUse " << rule.shotNumberToUse;
    }
}

} // namespace
} // namespace BulletTests
