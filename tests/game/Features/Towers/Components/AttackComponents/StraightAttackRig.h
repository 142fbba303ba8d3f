#pragma once
// A code-built straight-bullet tower (base with stats and a finder fed by hand, a tower
// component with the attack, a spawn point and the level's bullets container) for the attack
// tests, and a fixture with one tower and one enemy.
#include "../../../Bullets/BulletTestSupport.h"
#include "Features/Towers/Components/AttackComponents/StraightBulletTowerAttackComponent.h"
#include "Features/Towers/Components/AttackComponents/TowerBulletSpawnPoint.h"
#include "Features/Towers/Components/BulletsContainer.h"
#include "Features/Towers/Components/DefaultTowerComponent.h"
#include "Features/Towers/Components/FindEnemyComponents/CollisionTowerFindEnemyComponent.h"
#include "Features/Towers/Components/Tower.h"
#include "Features/Towers/Components/TowerStatsComponent.h"
#include "Support/GameTest.h"
#include "engine/Objects/GameObject.h"

#include <string>

namespace AttackTests {

using Features::Towers::Components::BulletsContainer;
using Features::Towers::Components::DefaultTowerComponent;
using Features::Towers::Components::Tower;
using Features::Towers::Components::TowerStatsComponent;
using Features::Towers::Components::AttackComponents::StraightBulletModeSettings;
using Features::Towers::Components::AttackComponents::StraightBulletTowerAttackComponent;
using Features::Towers::Components::AttackComponents::TowerBulletSpawnPoint;
using Features::Towers::Components::FindEnemyComponents::CollisionTowerFindEnemyComponent;

/// A tower component object carrying the attack in `mode`, with its spawn point at `spawnOffset`.
inline DefaultTowerComponent* MakeStraightComponent(const StraightBulletModeSettings& mode,
                                                    Engine::Vector3 spawnOffset = Engine::Vector3::zero(),
                                                    const std::string& name = "StraightTower") {
    auto* object = Engine::GameObject::Create(name);
    object->AddComponent<StraightBulletTowerAttackComponent>()->SetDefaultMode(mode);
    auto* component = object->AddComponent<DefaultTowerComponent>();
    auto* spawn = Engine::GameObject::Create("SpawnPoint", &object->transform());
    spawn->transform().SetLocalPosition(spawnOffset);
    spawn->AddComponent<TowerBulletSpawnPoint>();
    return component;
}

struct StraightAttackRig {
    BulletsContainer* bullets = nullptr;
    Tower* tower = nullptr;
    TowerStatsComponent* stats = nullptr;
    CollisionTowerFindEnemyComponent* finder = nullptr;
    DefaultTowerComponent* component = nullptr;

    /// A built tower at `position` firing in `mode`.
    static StraightAttackRig Build(const StraightBulletModeSettings& mode, Engine::Vector3 position = {},
                                   BulletsContainer* sharedBullets = nullptr,
                                   Engine::Vector3 spawnOffset = Engine::Vector3::zero()) {
        StraightAttackRig rig;
        rig.bullets = sharedBullets ? sharedBullets
                                    : Engine::GameObject::Create("BulletsContainer")->AddComponent<BulletsContainer>();
        auto* base = Engine::GameObject::Create("TowerBase");
        base->transform().SetPosition(position);
        rig.tower = base->AddComponent<Tower>();
        rig.stats = base->AddComponent<TowerStatsComponent>();
        rig.finder = base->AddComponent<CollisionTowerFindEnemyComponent>();
        Tower::Parts parts;
        parts.towerContainer = &Engine::GameObject::Create("TowerContainer", &base->transform())->transform();
        parts.ingredientsContainer = &Engine::GameObject::Create("Ingredients", &base->transform())->transform();
        parts.statsComponent = rig.stats;
        parts.findEnemyComponent = rig.finder;
        rig.tower->Assemble(parts);
        rig.component = MakeStraightComponent(mode, spawnOffset);
        rig.tower->SetTower(rig.component, rig.bullets, "straight", 1);
        return rig;
    }

    StraightBulletTowerAttackComponent& Attack() const {
        return *component->gameObject().GetComponent<StraightBulletTowerAttackComponent>();
    }
    void AddEnemy(Features::Bots::Shared::ABattleObject& enemy) const { finder->OnAttackTriggerEnterTarget(enemy); }
};

/// A mode record with the defaults but for the fields a test sets.
inline StraightBulletModeSettings Mode(StraightBulletModeSettings::Values values) {
    if (!values.bulletPrefab) {
        values.bulletPrefab = BulletTests::BulletPrefab();
    }
    return StraightBulletModeSettings(std::move(values));
}

/// A tower and one enemy in its range; the enemy is a current target after the first frame.
class StraightAttackTest : public GameTests::GameTest {
  protected:
    // Still bullets, so that a test decides when anything is hit.
    static StraightBulletModeSettings::Values Still(StraightBulletModeSettings::Values values) {
        values.bulletSpeed = 0.0f;
        return values;
    }

    StraightAttackRig RigWithEnemy(StraightBulletModeSettings::Values values,
                                   Engine::Vector3 enemyPosition = {0, 0, 10}) {
        StraightAttackRig rig = StraightAttackRig::Build(Mode(std::move(values)));
        enemy = BulletTests::MakeTarget("Enemy", enemyPosition);
        rig.AddEnemy(*enemy);
        driver.Step(1);
        return rig;
    }

    BulletTests::HealthTarget* enemy = nullptr;
};

} // namespace AttackTests
