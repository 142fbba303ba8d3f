/*
 * Runs the electric and laser tower prefabs of levels 1 to 3 against pairs of enemies, and checks
 * that the level settings point to those same prefabs. The damage test builds its towers in one
 * scene, records how many enemies have to be hit for each, runs the driver once and then checks
 * the records. As with the content it loads, the tests depend on the asset root and class
 * registrations set up by the fixture.
 */
#include "Features/Bullets/BulletClasses.h"
#include "Features/GameClasses.h"
#include "Features/GameLevel/Data/Towers/InGameTowerLevelsSettings.h"
#include "Features/Towers/Components/ATowerComponent.h"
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

class TowerModeContentTest : public GameTests::GameTest {
  protected:
    TowerModeContentTest() {
        Engine::AssetDatabase::SetRoot(std::string(VELMORINE_SOURCE_DIR) + "/assets");
        Features::RegisterGameClasses();
        Features::Towers::RegisterTowerClasses();
        Features::Bullets::RegisterBulletClasses();
    }
    // Puts the static asset root back, so later tests in the process do not read from the source
    // tree.
    ~TowerModeContentTest() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }

    template <typename T> static T* Spawn(const std::string& path) {
        return Engine::Instantiate<T>(*Engine::AssetDatabase::Load<Engine::Prefab>(path));
    }
};

TEST_F(TowerModeContentTest, EveryShippedElectricAndLaserLevelDamagesEnemiesInRange) {
    auto* bullets = Engine::GameObject::Create("Bullets")->AddComponent<BulletsContainer>();
    // mustBeHit counts from the front of enemies, so the enemies have to be stored nearest first.
    struct Built {
        std::string what;
        std::vector<TowerTests::TestTarget*> enemies;
        std::size_t mustBeHit;
    };
    std::vector<Built> built;
    int column = 0;
    // The loop variable is a std::string, not a const char*, so that the paths below can be joined
    // with +.
    for (const std::string kind : {"ElectricTower", "LaserTower"}) {
        for (int level = 1; level <= 3; ++level) {
            // column runs on across both kinds, giving x = 100 to 600. Restarting it for each kind
            // would put a laser tower on top of an electric one.
            const Engine::Vector3 origin{100.0f * static_cast<float>(++column), 0, 0};
            Tower* tower = Spawn<Tower>("Prefabs/Towers/TowerBase.prefab.json");
            tower->transform().SetPosition(origin);
            auto* component =
                Spawn<ATowerComponent>("Prefabs/Towers/" + kind + "_" + std::to_string(level) + ".prefab.json");
            tower->SetTower(component, bullets, kind, level);
            EXPECT_TRUE(component->HasAttackComponent()) << kind << " " << level;
            // Two enemies in a row: the chain hops to the second and a fixed beam crosses both; a
            // following beam ends at its own target, the nearer one.
            const bool follows = kind == "LaserTower" && level == 3;
            Built entry{kind + " " + std::to_string(level), {}, follows ? 1u : 2u};
            for (int i = 0; i < 2; ++i) {
                auto* enemy =
                    TowerTests::MakeTarget(entry.what + " enemy " + std::to_string(i),
                                           origin + Engine::Vector3{0, 0.5f, 3.0f + 2.0f * static_cast<float>(i)});
                enemy->gameObject().AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
                entry.enemies.push_back(enemy);
            }
            // The entry is copied into the list, so this has to follow the loop that fills its
            // enemies.
            built.push_back(entry);
        }
    }
    driver.RunForSeconds(4.0);
    for (const Built& entry : built) {
        // For LaserTower 3 only the enemy at z = 3 is checked; damage to the farther one is
        // neither required nor forbidden.
        for (std::size_t i = 0; i < entry.mustBeHit; ++i) {
            EXPECT_GT(entry.enemies[i]->damageTaken, 0.0f) << entry.enemies[i]->gameObject().name();
        }
    }
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Error).size(), 0u);
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Warning).size(), 0u);
}

TEST_F(TowerModeContentTest, ShippedTowerItemSettingsNameTheirOwnLevels) {
    for (const std::string kind : {"ElectricTower", "LaserTower"}) {
        SCOPED_TRACE(kind);
        const auto* settings =
            Engine::AssetDatabase::Load<Features::GameLevel::Data::Towers::InGameTowerLevelsSettings>(
                "Settings/Towers/" + kind + ".json");
        // Both assertions leave the test at once, which keeps the code below from using null
        // settings or asking for a level that the list does not hold.
        ASSERT_NE(settings, nullptr);
        ASSERT_EQ(settings->TowerLevels().size(), 3u);
        for (int level = 1; level <= 3; ++level) {
            const Engine::Prefab* expected = Engine::AssetDatabase::Load<Engine::Prefab>(
                "Prefabs/Towers/" + kind + "_" + std::to_string(level) + ".prefab.json");
            // The comparison is by pointer, so it relies on two loads of one path giving the same
            // Prefab object. A settings entry that names a neighbouring level's prefab fails here.
            EXPECT_EQ(settings->GetTowerPrefab(level).TryGet(), expected) << "level " << level;
        }
    }
}

} // namespace
