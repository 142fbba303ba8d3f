/*
 * Fires bullets from a shooter placed in a booted scene and checks where each one starts, where it
 * heads, what it hangs under and how many there are. Each test first calls Arm to configure the
 * attack. One then fires at single targets directly, while the other goes through the finder and
 * the delayed volley. Bullets are counted by searching the whole runtime, so leftovers from an
 * earlier shot would spoil a later count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Features/Bots/AttackComponents/RangedAttackComponent.h"
#include "Support/BootFixture.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/Prefab.h"
#include "engine/Runtime/Runtime.h"
#include "../BotTestParts.h"

using Features::Bots::AttackComponents::RangedAttackComponent;
using Features::Bullets::Components::StraightBullet;
using Features::Bots::Shared::Team;

namespace {

class RangedAttackComponentTest : public GameTests::BootFixture {
protected:
    // Every part below is created from this object, so it has to stay the first member:
    // initialisers run in declaration order, before SetUp.
    Engine::GameObject* object = Engine::GameObject::Create("Shooter");
    BotTests::PlainBot* bot = object->AddComponent<BotTests::PlainBot>();
    BotTests::StubFinder* finder = object->AddComponent<BotTests::StubFinder>();
    RangedAttackComponent* attack = object->AddComponent<RangedAttackComponent>();
    Engine::GameObject* muzzle = Engine::GameObject::Create("Muzzle", &object->transform());
    Engine::GameObject* container = Engine::GameObject::Create("Bullets");

    void SetUp() override {
        bot->SetTeam(Team::BotTeam_1);
        bot->SetBotStatsComponent(object->AddComponent<BotTests::DefaultBotStatsComponent>());
        bot->SetFindTargetComponent(finder);
        bot->SetAttackComponent(attack);
        // The container's transform handed over here is the parent the test later expects on each
        // bullet, which keeps bullets from hanging under the turning shooter.
        bot->Initialize(&container->transform());
        muzzle->transform().SetLocalPosition({0, 1, 0});
        object->transform().SetRotation(Engine::Quaternion::Euler(0, 90, 0)); // facing +X
    }
    void Arm(bool shootHorizontally, float heightOffset) {
        RangedAttackComponent::Settings settings;
        settings.bulletPrefab = RangedAttackComponent::BulletPrefab(
            Engine::AssetDatabase::Load<Engine::Prefab>("Prefabs/Bullets/StraightBullet.prefab.json"));
        settings.bulletSpawnPoint = &muzzle->transform();
        settings.damage = 4.0f;
        settings.shootHorizontally = shootHorizontally;
        settings.targetHeightOffset = heightOffset;
        settings.bulletSpeed = 7.0f;
        attack->Configure(settings);
    }
    static std::vector<StraightBullet*> Bullets() {
        return Engine::Runtime::Instance().FindObjectsOfType<StraightBullet>();
    }
};

TEST_F(RangedAttackComponentTest, BulletsAimAtTheRaisedTargetLevelWhenAskedAndForwardWhenOnTheSpot) {
    struct Case {
        const char* name;
        bool horizontal;
        float heightOffset;
        Engine::Vector3 target;
        Engine::Vector3 direction;
    };
    // The muzzle ends up at (0, 1, 0), and aim is target plus height offset minus muzzle. Second
    // case: (3, -4, 0) raised by 1 is (3, -3, 0), less the muzzle (3, -4, 0), length 5, so (0.6,
    // -0.8, 0). A level shot drops the y part, so (0, -1, 4) becomes (0, 0, 1). In the last two
    // cases nothing is left to normalise and the shooter's forward, +X, is used.
    const Case cases[] = {
        {"level shot at a target below", true, 0.0f, {0, 0, 4}, {0, 0, 1}},
        {"straight at the raised aim point", false, 1.0f, {3, -4, 0}, {0.6f, -0.8f, 0}},
        {"level shot at a target right below", true, 0.0f, {0, -5, 0}, {1, 0, 0}},
        {"target on the spawn point", false, 0.0f, {0, 1, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arm(c.horizontal, c.heightOffset);
        auto* enemy = BotTests::TargetDummy::Create(Team::PlayerTeam, c.target);
        attack->FireAt(enemy);
        const auto bullets = Bullets();
        // A fatal assertion, because front() on an empty vector is undefined.
        ASSERT_EQ(bullets.size(), 1u);
        StraightBullet* bullet = bullets.front();
        EXPECT_TRUE(Engine::Vector3::Distance(bullet->Direction(), c.direction) < 1e-4f)
            << bullet->Direction().x << " " << bullet->Direction().y << " " << bullet->Direction().z;
        EXPECT_EQ(bullet->transform().parent(), &container->transform());
        EXPECT_TRUE(Engine::Vector3::Distance(bullet->transform().position(), {0, 1, 0}) < 1e-4f);
        EXPECT_FLOAT_EQ(bullet->Speed(), 7.0f);
        Engine::Object::Destroy(&bullet->gameObject());
        Engine::Object::Destroy(&enemy->gameObject());
        // Destroyed objects leave at the end of a frame, so without this step the next case would
        // still find the old bullet and count two.
        driver.Step(1);
    }
}

TEST_F(RangedAttackComponentTest, AVolleyFiresOneBulletPerLiveCurrentTargetWhenItLands) {
    Arm(true, 0.0f);
    finder->SetInitialTargetsCount(3);
    auto* first = BotTests::TargetDummy::Create(Team::PlayerTeam, {0, 0, 5});
    auto* second = BotTests::TargetDummy::Create(Team::PlayerTeam, {0, 0, -5});
    auto* third = BotTests::TargetDummy::Create(Team::PlayerTeam, {5, 0, 0});
    for (auto* target : {first, second, third}) {
        finder->PutInAttackRange(target);
    }
    // Gives the finder a frame to choose its current targets from the range list before the volley
    // is ordered.
    driver.Step(1);
    attack->AttackAllTargets();
    EXPECT_TRUE(Bullets().empty()) << "the volley waits for its delay";
    // Dies between the order and the landing, so the count of two shows that life is checked when
    // the volley lands.
    third->alive = false;
    // Long enough for the delay to pass. At speed 7 a bullet covers at most 3.85 units in this
    // time, short of the targets 5 units away, so both bullets still exist to be counted.
    driver.RunForSeconds(0.55);
    EXPECT_EQ(Bullets().size(), 2u);
}

} // namespace
