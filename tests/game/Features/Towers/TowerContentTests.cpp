/*
 * Loads the tower, bullet and bot prefabs from the source tree's assets and plays them in a scene,
 * so a broken reference or a badly placed part fails here. The tests spawn a tower base, give it a
 * tower component through SetTower, put an enemy in front and let the driver run. Success is read
 * from the effects: targets found, damage taken, health lost. Several towers share one scene and
 * one BulletsContainer, so they are spaced far apart.
 */
#include "Features/Bots/BotStatsComponents/DefaultBotStatsComponent.h"
#include "Features/Bots/MainComponents/ABattleBot.h"
#include "Features/Bullets/BulletClasses.h"
#include "Features/GameClasses.h"
#include "Features/Towers/Components/ATowerComponent.h"
#include "Features/Towers/Components/BulletsContainer.h"
#include "Features/Towers/Components/Faces/TowerFace.h"
#include "Features/Towers/Components/FindEnemyComponents/ATowerFindEnemyComponent.h"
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

using Features::Towers::Components::ATowerComponent;
using Features::Towers::Components::BulletsContainer;
using Features::Towers::Components::Tower;

namespace {

class TowerContentTest : public GameTests::GameTest {
  protected:
    // The root and the class registrations have to be in place before a test loads its first
    // prefab, as the prefabs are found under that root and name their components by type.
    TowerContentTest() {
        Engine::AssetDatabase::SetRoot(std::string(VELMORINE_SOURCE_DIR) + "/assets");
        Features::RegisterGameClasses();
        Features::Towers::RegisterTowerClasses();
        Features::Bullets::RegisterBulletClasses();
    }
    // The asset root is static and would otherwise carry over into later tests of the same
    // process.
    ~TowerContentTest() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }

    // The loaded prefab is dereferenced without a check, so path has to name an existing prefab,
    // relative to the asset root.
    template <typename T> static T* Spawn(const std::string& path) {
        return Engine::Instantiate<T>(*Engine::AssetDatabase::Load<Engine::Prefab>(path));
    }
};

TEST_F(TowerContentTest, ShippedTowerBaseWiresItsPartsAndHidesItsPlacementAreas) {
    Tower* tower = Spawn<Tower>("Prefabs/Towers/TowerBase.prefab.json");
    EXPECT_EQ(tower->Team(), Features::Bots::Shared::Team::PlayerTeam);
    EXPECT_TRUE(tower->HasStatsComponent());
    ASSERT_TRUE(tower->HasFindEnemyComponent());
    EXPECT_EQ(tower->FindEnemyComponent()->InitialTargetsCount(), 1);
    EXPECT_TRUE(static_cast<bool>(tower->IngredientsContainer()));
    EXPECT_FALSE(tower->transform().Find("IngredientPlacementEnabledArea")->gameObject().activeSelf());
    EXPECT_FALSE(tower->transform().Find("IngredientPlacementDisabledArea")->gameObject().activeSelf());

    TowerTests::TestTarget* enemy = TowerTests::MakeTarget("Enemy", {0, 0, 5});
    // The target needs a collider to be noticed by the range trigger; its transform alone is not
    // enough. At z = 5 with radius 0.5 it spans z from 4.5 to 5.5.
    enemy->gameObject().AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    // The physics needs some steps to report the overlap before the finder can list the enemy.
    driver.Step(5);
    ASSERT_EQ(tower->FindEnemyComponent()->BattleObjectsInAttackRange().size(), 1u) << "the range trigger is wired";
}

TEST_F(TowerContentTest, EveryShippedStraightBulletLevelFiresAtAnEnemyInRange) {
    auto* bullets = Engine::GameObject::Create("Bullets")->AddComponent<BulletsContainer>();
    std::vector<TowerTests::TestTarget*> enemies;
    std::vector<ATowerComponent*> components;
    for (int level = 1; level <= 3; ++level) {
        // The towers stand at x = 100, 200 and 300, so an enemy 4 units in front of one is about
        // 100 units from the next. Damage on an enemy can then be credited to its own level.
        const Engine::Vector3 origin{100.0f * static_cast<float>(level), 0, 0};
        Tower* tower = Spawn<Tower>("Prefabs/Towers/TowerBase.prefab.json");
        tower->transform().SetPosition(origin);
        auto* component =
            Spawn<ATowerComponent>("Prefabs/Towers/StraightBulletTower_" + std::to_string(level) + ".prefab.json");
        tower->SetTower(component, bullets, "straight", level);
        EXPECT_TRUE(component->HasAttackComponent()) << "level " << level;
        EXPECT_TRUE(component->HasAnimationsComponent()) << "level " << level;
        EXPECT_TRUE(component->HasTowerFace()) << "level " << level;
        TowerTests::TestTarget* enemy =
            TowerTests::MakeTarget("Enemy" + std::to_string(level), origin + Engine::Vector3{0, 0, 4});
        enemy->gameObject().AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        enemies.push_back(enemy);
        components.push_back(component);
    }
    // Enough time for a tower to find its target, fire, and have the bullet cover the 4 units. The
    // checks come after the loop, so the three levels run side by side.
    driver.RunForSeconds(3.0);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        EXPECT_GT(enemies[i]->damageTaken, 0.0f) << "level " << i + 1;
    }
    // Warnings count as failures too, which catches content that still fires but complains while
    // loading or running.
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Error).size(), 0u);
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Warning).size(), 0u);
}

// The bullets fly level at the tower's spawn point height, so a bot's body must reach that high.
TEST_F(TowerContentTest, ShippedBulletsHitEveryShippedEnemyBodyStandingInRange) {
    auto* bullets = Engine::GameObject::Create("Bullets")->AddComponent<BulletsContainer>();
    const std::vector<std::string> bots = {"MeleeBot", "FastMeleeBot", "HeavyMeleeBot", "MeleeBotBig"};
    // Held as Ref and not as raw pointers, because a bot may be killed and destroyed during the
    // run; TryGet then gives null.
    std::vector<Engine::Ref<Features::Bots::MainComponents::ABattleBot>> spawned;
    for (std::size_t i = 0; i < bots.size(); ++i) {
        const Engine::Vector3 origin{100.0f * static_cast<float>(i), 0, 0};
        Tower* tower = Spawn<Tower>("Prefabs/Towers/TowerBase.prefab.json");
        tower->transform().SetPosition(origin);
        tower->SetTower(Spawn<ATowerComponent>("Prefabs/Towers/StraightBulletTower_1.prefab.json"), bullets,
                        "straight", 1);
        auto* bot = Engine::Instantiate<Features::Bots::MainComponents::ABattleBot>(
            *Engine::AssetDatabase::Load<Engine::Prefab>("Prefabs/Bots/" + bots[i] + ".prefab.json"),
            origin + Engine::Vector3{1.5f, 0, 3.5f}, Engine::Quaternion::identity(), nullptr);
        bot->Initialize(nullptr);
        spawned.push_back(bot);
    }
    driver.RunForSeconds(3.0);
    for (std::size_t i = 0; i < bots.size(); ++i) {
        const auto* bot = spawned[i].TryGet();
        const auto* stats = bot ? bot->BotStatsComponent().TryGet() : nullptr;
        // A bot that is gone counts as hit. One that still exists must have a stats component and
        // less health than it started with, so a missing component fails the check as well.
        EXPECT_TRUE(!bot || (stats && stats->CurrentHealth() < stats->InitialHealth())) << bots[i] << " was not hit";
    }
}

} // namespace
