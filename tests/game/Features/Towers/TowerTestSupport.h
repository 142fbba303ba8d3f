#pragma once
// Stand-ins and a code-built tower for the towers' tests: targets that are plain battle
// objects, an attack mode that records its volleys, and a tower base with its parts.
#include "Features/Bots/Shared/ABattleObject.h"
#include "Features/Towers/Components/AttackComponents/ATowerAttackComponent.h"
#include "Features/Towers/Components/DefaultTowerComponent.h"
#include "Features/Towers/Components/FindEnemyComponents/CollisionTowerFindEnemyComponent.h"
#include "Features/Towers/Components/Tower.h"
#include "Features/Towers/Components/TowerStatsComponent.h"
#include "engine/Objects/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace TowerTests {

using Features::Bots::Shared::ABattleObject;
using Features::Bots::Shared::Team;
using Features::Towers::Components::DefaultTowerComponent;
using Features::Towers::Components::Tower;
using Features::Towers::Components::TowerStatsComponent;
using Features::Towers::Components::AttackComponents::ATowerAttackComponent;
using Features::Towers::Components::FindEnemyComponents::CollisionTowerFindEnemyComponent;

/// A battle object at its transform's position that lives until told otherwise.
class TestTarget final : public ABattleObject {
  public:
    bool alive = true;
    float damageTaken = 0.0f;
    Engine::Vector3 Position() const override { return transform().position(); }
    bool IsAlive() const override { return alive; }
    void TakeDamage(float damage) override { damageTaken += damage; }
    void AddEffect(DamageEffect) override {}
    bool HasEffect(const std::string&) const override { return false; }
};

inline TestTarget* MakeTarget(const std::string& name, Engine::Vector3 position, Team team = Team::BotTeam_1) {
    auto* object = Engine::GameObject::Create(name);
    object->transform().SetPosition(position);
    auto* target = object->AddComponent<TestTarget>();
    target->SetTeam(team);
    return target;
}

/// An attack mode that records the targets of each volley.
class RecordingAttack final : public ATowerAttackComponent {
  public:
    float cooldown = 1.0f;
    std::vector<std::vector<std::string>> volleys;
    float GetInitialAttackCooldown() const override { return cooldown; }

  protected:
    void PerformAttack() override;
};

/// A tower base with stats and a collision finder (no relay: tests feed it by hand), and the
/// tower components it is given.
struct TowerRig {
    Engine::GameObject* base = nullptr;
    Tower* tower = nullptr;
    TowerStatsComponent* stats = nullptr;
    CollisionTowerFindEnemyComponent* finder = nullptr;
    Engine::Transform* towerContainer = nullptr;
    Engine::Transform* ingredientsContainer = nullptr;

    static TowerRig Create(const std::string& name = "TowerBase");
    /// A tower component object with a recording attack of the given targeting.
    static DefaultTowerComponent* MakeComponent(
        const std::string& name, Features::Towers::Data::SelectTargetsType select,
        Features::Towers::Data::UpdateTargetsType update = Features::Towers::Data::UpdateTargetsType::TargetDestroyed);
    static RecordingAttack& AttackOf(DefaultTowerComponent& component);
};

} // namespace TowerTests
