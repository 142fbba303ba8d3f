/*
 * Runs the shipped artillery tower content from the source tree's assets folder through the real
 * game classes. The fixture points the asset database at that folder and registers the classes
 * before a test loads a prefab, then restores the default root. The tests let the three tower
 * levels fire at targets, look up a mode of level 3 by name, and compare the prefabs named in the
 * settings asset with the level files.
 */
#include "Features/Bullets/BulletClasses.h"
#include "Features/Bullets/Components/AArtilleryShell.h"
#include "Features/GameClasses.h"
#include "Features/GameLevel/Data/Towers/InGameTowerLevelsSettings.h"
#include "Features/Towers/Components/ATowerComponent.h"
#include "Features/Towers/Components/AttackComponents/ArtilleryTowerAttackComponent.h"
#include "Features/Towers/Components/BulletsContainer.h"
#include "Features/Towers/Components/Tower.h"
#include "Features/Towers/TowerClasses.h"
#include "Features/Towers/TowerTestSupport.h"
#include "Support/GameTest.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Assets/Prefab.h"
#include "engine/Physics/SphereCollider.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Features::Towers::Components::ATowerComponent;
using Features::Towers::Components::BulletsContainer;
using Features::Towers::Components::Tower;
using Features::Towers::Components::AttackComponents::ArtilleryTowerAttackComponent;

class ArtilleryContentTest : public GameTests::GameTest {
  protected:
    ArtilleryContentTest() {
        Engine::AssetDatabase::SetRoot(std::string(VELMORINE_SOURCE_DIR) + "/assets");
        Features::RegisterGameClasses();
        Features::Towers::RegisterTowerClasses();
        Features::Bullets::RegisterBulletClasses();
    }
    // The root is static state, so without this, tests that run later in the same process would go
    // on reading the shipped assets.
    ~ArtilleryContentTest() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }

    // The loaded prefab is dereferenced at once, so `path` must name an existing prefab under the
    // root.
    template <typename T> static T* Spawn(const std::string& path) {
        return Engine::Instantiate<T>(*Engine::AssetDatabase::Load<Engine::Prefab>(path));
    }

    static std::string LevelPrefab(int level) {
        return "Prefabs/Towers/ArtilleryTower_" + std::to_string(level) + ".prefab.json";
    }
};

TEST_F(ArtilleryContentTest, EveryShippedLevelShellsAnEnemyInRangeWithoutComplaint) {
    auto* bullets = Engine::GameObject::Create("Bullets")->AddComponent<BulletsContainer>();
    std::vector<TowerTests::TestTarget*> enemies;
    for (int level = 1; level <= 3; ++level) {
        // The levels stand at x = 100, 200 and 300, each with its own enemy 4 units ahead, so that
        // damage to an enemy can be put down to the tower of its level.
        const Engine::Vector3 origin{100.0f * static_cast<float>(level), 0, 0};
        Tower* tower = Spawn<Tower>("Prefabs/Towers/TowerBase.prefab.json");
        tower->transform().SetPosition(origin);
        auto* component = Spawn<ATowerComponent>(LevelPrefab(level));
        tower->SetTower(component, bullets, "ArtilleryTower", level);
        EXPECT_TRUE(component->HasAttackComponent()) << level;
        auto* enemy = TowerTests::MakeTarget("Enemy " + std::to_string(level), origin + Engine::Vector3{0, 0.5f, 4});
        enemy->gameObject().AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        enemies.push_back(enemy);
    }
    // All levels share these 4 seconds, which must cover finding the target, the first cooldown
    // and the shell's flight. Damage is only checked to be above 0, so the content's damage values
    // can change freely.
    driver.RunForSeconds(4.0);
    for (const TowerTests::TestTarget* enemy : enemies) {
        EXPECT_GT(enemy->damageTaken, 0.0f) << enemy->gameObject().name();
    }
    // Content that deals damage but logs an error or a warning on the way fails as well.
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Error).size(), 0u);
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Warning).size(), 0u);
}

TEST_F(ArtilleryContentTest, ShippedAlternativeModeIsFoundByItsName) {
    auto* attack = Spawn<ArtilleryTowerAttackComponent>(LevelPrefab(3));
    const auto* barrage = attack->GetAlternativeModeById("barrage");
    ASSERT_NE(barrage, nullptr);
    EXPECT_TRUE(barrage->ShellPrefab());
    EXPECT_GT(barrage->ShellsPerSalvo(), attack->DefaultMode().ShellsPerSalvo());
}

TEST_F(ArtilleryContentTest, ShippedItemSettingsNameTheirOwnLevels) {
    const auto* settings = Engine::AssetDatabase::Load<Features::GameLevel::Data::Towers::InGameTowerLevelsSettings>(
        "Settings/Towers/ArtilleryTower.json");
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->TowerLevels().size(), 3u);
    for (int level = 1; level <= 3; ++level) {
        // Compares addresses, so it relies on the database returning the same prefab object for
        // the same path. An entry that names another level's file fails here.
        EXPECT_EQ(settings->GetTowerPrefab(level).TryGet(),
                  Engine::AssetDatabase::Load<Engine::Prefab>(LevelPrefab(level)))
            << "level " << level;
    }
}

} // namespace
