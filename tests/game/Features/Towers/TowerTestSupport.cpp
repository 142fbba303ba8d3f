/*
 * Builds towers in code, without prefabs, and records what their attacks aimed at. A test creates
 * a rig, makes a component with the targeting it wants, hands it to the tower, and reads the
 * volleys back through AttackOf.
 */
#include "Features/Towers/TowerTestSupport.h"

#include "Features/Towers/Components/FindEnemyComponents/ATowerFindEnemyComponent.h"

namespace TowerTests {

// A volley is recorded even without a finder or targets, as an empty list, so the size of volleys
// is the number of attacks. Names are stored, not pointers, so the record outlives the targets.
void RecordingAttack::PerformAttack() {
    std::vector<std::string> names;
    if (const auto* finder = Finder()) {
        for (const auto& target : finder->CurrentTargets()) {
            names.push_back(target ? target->gameObject().name() : "<absent>");
        }
    }
    volleys.push_back(names);
}

TowerRig TowerRig::Create(const std::string& name) {
    TowerRig rig;
    rig.base = Engine::GameObject::Create(name);
    rig.tower = rig.base->AddComponent<Tower>();
    rig.stats = rig.base->AddComponent<TowerStatsComponent>();
    rig.finder = rig.base->AddComponent<CollisionTowerFindEnemyComponent>();
    rig.towerContainer = &Engine::GameObject::Create("TowerContainer", &rig.base->transform())->transform();
    rig.ingredientsContainer = &Engine::GameObject::Create("Ingredients", &rig.base->transform())->transform();
    Tower::Parts parts;
    parts.towerContainer = rig.towerContainer;
    parts.ingredientsContainer = rig.ingredientsContainer;
    parts.statsComponent = rig.stats;
    parts.findEnemyComponent = rig.finder;
    // Assemble comes last because it takes the parts created above; the rig keeps plain pointers
    // to the same objects and does not own them.
    rig.tower->Assemble(parts);
    return rig;
}

DefaultTowerComponent* TowerRig::MakeComponent(const std::string& name,
                                               Features::Towers::Data::SelectTargetsType select,
                                               Features::Towers::Data::UpdateTargetsType update) {
    auto* object = Engine::GameObject::Create(name);
    auto* component = object->AddComponent<DefaultTowerComponent>();
    auto* attack = object->AddComponent<RecordingAttack>();
    attack->SetSelectTargetsType(select);
    attack->SetUpdateTargetsType(update);
    return component;
}

// Works only for components from MakeComponent, as the RecordingAttack is dereferenced without a
// check.
RecordingAttack& TowerRig::AttackOf(DefaultTowerComponent& component) {
    return *component.gameObject().GetComponent<RecordingAttack>();
}

} // namespace TowerTests
