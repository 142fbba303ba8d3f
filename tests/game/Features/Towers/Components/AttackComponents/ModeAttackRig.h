/*
 * Turns JSON text into component templates and wires a whole tower around the attack type given as
 * template argument, so electric and laser tests share one setup. A test passes a mode to Build,
 * feeds enemies to the finder and then drives the attack component it gets from the rig. The
 * template helpers go through one reader, which registers the component classes before it reads.
 * Spawned chains, beams and particles are looked up in the runtime rather than in the rig, so the
 * results cover all rigs of a test together.
 */
#pragma once
// Code-built electric and laser towers (base with stats and a finder fed by hand, a tower
// component with the attack, a spawn point, the level's bullets container) and chain and beam
// templates read from JSON, for the attack-mode and projectile tests.
#include "../../../Bullets/BulletTestSupport.h"
#include "Features/AreaEffects/Components/AAreaEffectComponent.h"
#include "Features/Bullets/Components/ElectricChain.h"
#include "Features/Bullets/Components/LaserBeam.h"
#include "Features/Towers/Components/AttackComponents/ElectricTowerAttackComponent.h"
#include "Features/Towers/Components/AttackComponents/LaserTowerAttackComponent.h"
#include "Features/Towers/Components/AttackComponents/TowerBulletSpawnPoint.h"
#include "Features/Towers/Components/BulletsContainer.h"
#include "Features/Towers/Components/DefaultTowerComponent.h"
#include "Features/Towers/Components/FindEnemyComponents/CollisionTowerFindEnemyComponent.h"
#include "Features/Towers/Components/Tower.h"
#include "Features/Towers/Components/TowerStatsComponent.h"
#include "Features/Bullets/BulletClasses.h"
#include "engine/Assets/ClassRegistry.h"
#include "engine/Objects/GameObject.h"
#include "engine/Runtime/Runtime.h"

#include <string>
#include <vector>

namespace ModeTests {

using Features::Bullets::Components::ElectricChain;
using Features::Bullets::Components::LaserBeam;
using Features::Bots::Shared::Team;
using Features::Towers::Components::BulletsContainer;
using Features::Towers::Components::DefaultTowerComponent;
using Features::Towers::Components::Tower;
using Features::Towers::Components::TowerStatsComponent;
using Features::Towers::Components::AttackComponents::ElectricModeSettings;
using Features::Towers::Components::AttackComponents::ElectricTowerAttackComponent;
using Features::Towers::Components::AttackComponents::LaserModeSettings;
using Features::Towers::Components::AttackComponents::LaserTowerAttackComponent;
using Features::Towers::Components::AttackComponents::TowerBulletSpawnPoint;
using Features::Towers::Components::FindEnemyComponents::CollisionTowerFindEnemyComponent;

/// An area that only records what it was given.
class TestArea final : public Features::AreaEffects::Components::AAreaEffectComponent {
  protected:
    // The hooks are empty so that the area adds no effect of its own. The class has no fields
    // either, so whatever a test reads from it is held by the base class.
    void OnEffectStart() override {}
    void OnEffectStop() override {}
    void OnTargetEnterZone(const Engine::Ref<BattleObject>&) override {}
    void OnTargetExitZone(const Engine::Ref<BattleObject>&) override {}
};

// Registration comes first because the text names its components by type string, among them the
// test-only "TestArea". It is repeated on each read, so no test has to set it up.
inline Engine::Prefab* ReadModePrefab(const std::string& text, const std::string& file) {
    Features::Bullets::RegisterBulletClasses();
    Engine::ClassRegistry::Register<TestArea>("TestArea");
    return BulletTests::ReadPrefab(text, file);
}

/// A chain template with the given fields (a JSON object's inner text).
inline Engine::PrefabRef<ElectricChain> ChainPrefab(const std::string& fields = "") {
    // The fields are pasted in as they are, so they must be valid JSON members without the outer
    // braces: `"a": 1` becomes `{"a": 1}`, and the empty default becomes `{}`.
    const std::string text =
        R"({"root": {"name": "Chain", "components": [{"type": "ElectricChain", "fields": {)" + fields + "}}]}}";
    return Engine::PrefabRef<ElectricChain>(ReadModePrefab(text, "Tests/Chain.prefab.json"));
}

/// A beam template: a line, a box and the beam with the given fields.
inline Engine::PrefabRef<LaserBeam> BeamPrefab(const std::string& fields = "") {
    // Both references name the root object "Beam", which carries the line and the box itself. If
    // the root is renamed, the references have to change with it.
    std::string text = R"({"root": {"name": "Beam", "components": [
        {"type": "LineRenderer"}, {"type": "BoxCollider"},
        {"type": "LaserBeam", "fields": {"_lineRenderer": {"object": "Beam"}, "_collider": {"object": "Beam"})";
    // The fixed references come first, so a comma is needed only when more fields follow; with
    // none, it would leave a trailing comma, which JSON does not allow.
    text += fields.empty() ? "" : ", " + fields;
    text += "}}]}}";
    return Engine::PrefabRef<LaserBeam>(ReadModePrefab(text, "Tests/Beam.prefab.json"));
}

/// A particle template, for the visuals a test counts.
inline Engine::PrefabRef<Engine::ParticleSystem> ParticlePrefab(const std::string& name) {
    // The name becomes both the object's name and part of the file path, so templates with
    // different names do not share a path. It is not escaped, so it must hold no quotes or
    // backslashes.
    const std::string text = R"({"root": {"name": ")" + name + R"(", "components": [{"type": "ParticleSystem"}]}})";
    return Engine::PrefabRef<Engine::ParticleSystem>(ReadModePrefab(text, "Tests/" + name + ".prefab.json"));
}

/// The live objects named `name`.
inline std::size_t CountNamed(const std::string& name) {
    std::size_t count = 0;
    for (auto* particle : Engine::Runtime::Instance().FindObjectsOfType<Engine::ParticleSystem>()) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test: "Spark" also counts "Spark2". Names counted apart must therefore not begin
        // with one another. Only objects with a particle system are looked at.
        count += particle->gameObject().name().rfind(name, 0) == 0 ? 1 : 0;
    }
    return count;
}

// Holds plain pointers to objects that live in the runtime, so a copy of the rig refers to the
// same tower and destroys nothing when it goes. The pointers are null until Build fills them.
template <typename Attack> struct ModeRig {
    BulletsContainer* bullets = nullptr;
    Tower* tower = nullptr;
    TowerStatsComponent* stats = nullptr;
    CollisionTowerFindEnemyComponent* finder = nullptr;
    DefaultTowerComponent* component = nullptr;

    /// A built tower at `position` firing in `mode`; the spawn point sits at `spawnOffset`.
    template <typename Mode>
    static ModeRig Build(const Mode& mode, Engine::Vector3 position = {}, BulletsContainer* sharedBullets = nullptr,
                         Engine::Vector3 spawnOffset = {}, Team team = Team::PlayerTeam) {
        ModeRig rig;
        // Passing another rig's container lets several towers share it, as a test of effects
        // across towers needs.
        rig.bullets = sharedBullets ? sharedBullets
                                    : Engine::GameObject::Create("BulletsContainer")->AddComponent<BulletsContainer>();
        auto* base = Engine::GameObject::Create("TowerBase");
        base->transform().SetPosition(position);
        rig.tower = base->AddComponent<Tower>();
        rig.stats = base->AddComponent<TowerStatsComponent>();
        rig.finder = base->AddComponent<CollisionTowerFindEnemyComponent>();
        Tower::Parts parts;
        parts.team = team;
        parts.towerContainer = &Engine::GameObject::Create("TowerContainer", &base->transform())->transform();
        parts.ingredientsContainer = &Engine::GameObject::Create("Ingredients", &base->transform())->transform();
        parts.statsComponent = rig.stats;
        parts.findEnemyComponent = rig.finder;
        // Stats, finder and both child containers must exist by now, since the parts only carry
        // pointers to them.
        rig.tower->Assemble(parts);
        auto* object = Engine::GameObject::Create("ModeTower");
        // The mode is set before SetTower hands the component to the tower, so the attack is never
        // taken over without its settings.
        object->AddComponent<Attack>()->SetDefaultMode(mode);
        rig.component = object->AddComponent<DefaultTowerComponent>();
        auto* spawn = Engine::GameObject::Create("SpawnPoint", &object->transform());
        // Local to the tower component's object, so the offset moves and turns with it.
        spawn->transform().SetLocalPosition(spawnOffset);
        spawn->AddComponent<TowerBulletSpawnPoint>();
        rig.tower->SetTower(rig.component, rig.bullets, "mode", 1);
        return rig;
    }

    Attack& AttackComponent() const { return *component->gameObject().template GetComponent<Attack>(); }
    // Calls the finder's trigger handler directly, so an enemy is entered without any physics
    // contact, wherever it stands.
    void AddEnemy(Features::Bots::Shared::ABattleObject& enemy) const { finder->OnAttackTriggerEnterTarget(enemy); }
};

using ElectricRig = ModeRig<ElectricTowerAttackComponent>;
using LaserRig = ModeRig<LaserTowerAttackComponent>;

inline std::vector<ElectricChain*> Chains() {
    return Engine::Runtime::Instance().FindObjectsOfType<ElectricChain>();
}
// Searches the whole runtime, so an index picks out a certain beam only while a single one is
// standing.
inline std::vector<LaserBeam*> Beams() {
    return Engine::Runtime::Instance().FindObjectsOfType<LaserBeam>();
}

} // namespace ModeTests
