/*
 * Loads the straight bullet prefab from the project's own assets, fires it at an enemy and checks
 * the damage, the impact effect and the bullet's removal.
 */
#include "BulletTestSupport.h"
#include "Support/GameTest.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Quaternion.h"
#include "engine/Rendering/ParticleSystem.h"

#include <gtest/gtest.h>
#include <string>

namespace BulletTests {
namespace {

// The asset root is static and outlives a test, so the destructor puts the default back. The
// classes are registered before a prefab is loaded, since its components are named by type.
class BulletContentTest : public GameTests::GameTest {
  protected:
    BulletContentTest() {
        Engine::AssetDatabase::SetRoot(std::string(VELMORINE_SOURCE_DIR) + "/assets");
        Engine::RegisterEngineClasses();
        Features::Bullets::RegisterBulletClasses();
    }
    ~BulletContentTest() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }
};

TEST_F(BulletContentTest, ShippedStraightBulletHitsOnceAndShowsItsImpactInTheContainer) {
    auto* prefab = Engine::AssetDatabase::Load<Engine::Prefab>("Prefabs/Bullets/StraightBullet.prefab.json");
    ASSERT_NE(prefab, nullptr);
    auto* container = Engine::GameObject::Create("Bullets");
    auto* bullet = Engine::Instantiate<StraightBullet>(*prefab, Engine::Vector3::zero(), Engine::Quaternion::identity(),
                                                       &container->transform());
    bullet->Initialize(2.0f, Engine::Vector3::forward(), Team::PlayerTeam, 14.0f, &container->transform());
    EXPECT_TRUE(bullet->VisualEffectOnBulletContainer().IsSet());
    HealthTarget* enemy = MakeTarget("Enemy", {0, 0, 3});

    ASSERT_TRUE(driver.RunUntil([&] { return enemy->hits > 0; }, 60));
    // Looked up under the container rather than the bullet, because the effect has to outlast the
    // bullet that caused it.
    EXPECT_NE(container->GetComponentInChildren<Engine::ParticleSystem>(), nullptr);
    // Runs on after the first hit, so that a second one would push the damage past 2.
    driver.RunForSeconds(0.5);

    EXPECT_FLOAT_EQ(enemy->damageTaken, 2.0f);
    EXPECT_TRUE(Bullets().empty());
}

} // namespace
} // namespace BulletTests
