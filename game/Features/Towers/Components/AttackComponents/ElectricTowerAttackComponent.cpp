/*
 * Fires one electric chain per current target, working out all links before anything is spawned.
 * FindChainTargets grows the chain by hopping to the nearest valid object around the latest link,
 * and the finished list feeds both the optional area on the last link and the chain object. The
 * chain is then set up in order: numbers and links, effects, shot mark, and only then the start.
 * Every search goes through one overlap buffer, which is emptied after each use.
 */
#include "Features/Towers/Components/AttackComponents/ElectricTowerAttackComponent.h"

#include "Features/AreaEffects/Components/AAreaEffectComponent.h"
#include "Features/Bullets/Components/ElectricChain.h"
#include "Features/Towers/Components/FindEnemyComponents/ATowerFindEnemyComponent.h"
#include "Features/Towers/Components/Tower.h"
#include "Features/Towers/Components/TowerStatsComponent.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Quaternion.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"

#include <algorithm>
#include <span>

namespace Features::Towers::Components::AttackComponents {

void ElectricTowerAttackComponent::PerformAttack() {
    const FindEnemyComponents::ATowerFindEnemyComponent* finder = Finder();
    if (!finder) {
        return;
    }
    // A copy: a hit's handlers may refresh the finder's list while chains start.
    const Targets targets = finder->CurrentTargets();
    for (const Engine::Ref<ABattleObject>& target : targets) {
        FireElectricChainAtTarget(target, _defaultMode);
    }
}

// An invalid first target yields an empty list and ends the shot before anything is created or
// counted.
void ElectricTowerAttackComponent::FireElectricChainAtTarget(const Engine::Ref<ABattleObject>& initialTarget,
                                                             const ElectricModeSettings& mode) {
    const Targets targets = FindChainTargets(initialTarget, mode);
    if (targets.empty()) {
        return;
    }
    // Placed at once, not when the chain ends, and before the chain template is checked, so a mode
    // without a chain object can still leave its area.
    CreateAreaEffectOnLastTarget(targets, mode);
    if (!mode.ElectricChainPrefab()) {
        return;
    }
    Engine::Transform* container = BulletsContainer();
    Engine::Transform& spawnPoint = SpawnTransform();
    auto* chain = Engine::Instantiate(mode.ElectricChainPrefab(), spawnPoint.position(), Engine::Quaternion::identity(),
                                      container);
    if (!chain) {
        return;
    }
    // One roll for the whole chain: every tick on every link scales the same value.
    const DamageRoll roll = RollFinalDamage(mode.Damage());
    chain->Initialize(roll.damage, mode.DamageInterval(), targets, mode.LightningRefreshRate(), &spawnPoint, container);
    // Effects and the shot mark go on before StartElectricChain, so the chain already carries them
    // when it starts striking.
    if (const TowerStatsComponent* stats = StatsComponent()) {
        chain->AddEffects(stats->GetAllEffects(ShotNumber()));
    }
    chain->AddEffects(mode.GetDamageContinuousEffects(ShotNumber()));
    chain->MarkAsTowerShot(roll.critical);
    TowerShotCounters::Current().CountShot();
    chain->StartElectricChain(mode.AttackDuration(), mode.DamageContinuousEffectsOnFirstTarget(),
                              mode.DamageContinuousEffectsOnOtherTargets());
    // The last link may be gone by now; the spawn point then stands in, giving a zero direction
    // instead of a null read.
    const ABattleObject* last = targets.back().TryGet();
    const Engine::Vector3 lastPosition = last ? last->Position() : spawnPoint.position();
    PlayAttackEffect((lastPosition - spawnPoint.position()).normalized());
}

// Each hop searches from the latest link, not from the tower or the first target: with range 5 and
// objects at 0, 4 and 8 on a line, the one at 8 is reached through the one at 4.
ElectricTowerAttackComponent::Targets
ElectricTowerAttackComponent::FindChainTargets(const Engine::Ref<ABattleObject>& initialTarget,
                                               const ElectricModeSettings& mode) {
    Targets result;
    if (!IsValidChainTarget(initialTarget)) {
        return result;
    }
    // Holds every link so far, so a chain never returns to an object it already includes.
    Targets processed{initialTarget};
    result.push_back(initialTarget);
    Engine::Ref<ABattleObject> current = initialTarget;
    // The first target takes one place, so MaxTargets 3 allows two hops. A limit of 1 or less
    // still gives a chain of one link.
    for (int i = 0; i < mode.MaxTargets() - 1; ++i) {
        const Engine::Ref<ABattleObject> next = FindNearestChainTarget(current, processed, mode.ChainRange());
        if (!next) {
            break;
        }
        processed.push_back(next);
        result.push_back(next);
        current = next;
    }
    return result;
}

// Scans the colliders around the current link and keeps the closest living, valid object not yet
// in the chain. An empty handle means the chain ends here. Only what fits in the buffer is
// considered, so in a dense crowd the nearest object can be missed.
Engine::Ref<ElectricTowerAttackComponent::ABattleObject>
ElectricTowerAttackComponent::FindNearestChainTarget(const Engine::Ref<ABattleObject>& currentTarget,
                                                     const Targets& processedTargets, float searchRadius) {
    const ABattleObject* current = currentTarget.TryGet();
    if (!current) {
        return {};
    }
    const Engine::Vector3 origin = current->Position();
    // Clamped at 0 before the cast, because a negative count would become a huge unsigned one.
    const auto found = static_cast<std::size_t>(std::max(
        Engine::Physics::OverlapSphereNonAlloc(origin, searchRadius, std::span<Engine::Collider*>(_overlapBuffer)), 0));
    Engine::Ref<ABattleObject> nearest;
    float nearestDistance = 0.0f;
    for (std::size_t i = 0; i < found && i < _overlapBuffer.size(); ++i) {
        Engine::Collider* collider = _overlapBuffer[i];
        ABattleObject* candidate = collider ? collider->gameObject().GetComponent<ABattleObject>() : nullptr;
        if (!candidate || !candidate->IsAlive()) {
            continue;
        }
        const Engine::Ref<ABattleObject> handle(candidate);
        // Also skips the current link itself, which would otherwise win at distance 0.
        if (std::find(processedTargets.begin(), processedTargets.end(), handle) != processedTargets.end() ||
            !IsValidChainTarget(handle)) {
            continue;
        }
        const float distance = Engine::Vector3::Distance(origin, candidate->Position());
        // The first candidate is accepted whatever its distance, as nearestDistance starts at 0.
        // On a tie the earlier one stays, so equal distances follow the order of the overlap
        // results.
        if (!nearest || distance < nearestDistance) {
            nearest = handle;
            nearestDistance = distance;
        }
    }
    // The buffer's pointers are only good for this frame: leave none behind.
    std::fill(_overlapBuffer.begin(), _overlapBuffer.end(), nullptr);
    return nearest;
}

void ElectricTowerAttackComponent::CreateAreaEffectOnLastTarget(const Targets& targets,
                                                                const ElectricModeSettings& mode) {
    // The emptiness test must come before back(), which is undefined on an empty vector.
    if (!mode.CreateAreaOnLastTarget() || !mode.AreaEffectForLastTargetPrefab() || targets.empty()) {
        return;
    }
    const ABattleObject* last = targets.back().TryGet();
    const Tower* tower = OwnerTower();
    // The list holds handles, so the last link may have died or vanished since the search; no area
    // is made then, nor without a tower to give it a team.
    if (!last || !last->IsAlive() || !tower) {
        return;
    }
    auto* area = Engine::Instantiate(mode.AreaEffectForLastTargetPrefab(), last->Position(),
                                     Engine::Quaternion::identity(), BulletsContainer());
    if (!area) {
        return;
    }
    area->SetTeam(tower->Team());
    area->SetLifeTime(mode.AreaEffectLifeTime());
}

// The tower decides who may be hit. Without one every target is refused, which stops both new
// chains and further hops.
bool ElectricTowerAttackComponent::IsValidChainTarget(const Engine::Ref<ABattleObject>& target) const {
    const Tower* tower = OwnerTower();
    return tower && tower->IsValidTarget(target);
}

} // namespace Features::Towers::Components::AttackComponents
