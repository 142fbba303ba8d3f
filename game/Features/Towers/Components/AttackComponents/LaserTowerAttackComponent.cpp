/*
 * Carries out one laser attack: old beams are cleared, the finder's targets are copied, and each
 * live target gets a beam made from the mode's prefab. A beam is set up in a fixed order, first
 * damage and geometry, then tower and mode effects, then the critical mark, and its animation
 * starts last.
 */
#include "Features/Towers/Components/AttackComponents/LaserTowerAttackComponent.h"

#include "Features/Bullets/Components/LaserBeam.h"
#include "Features/Towers/Components/ATowerComponent.h"
#include "Features/Towers/Components/FindEnemyComponents/ATowerFindEnemyComponent.h"
#include "Features/Towers/Components/Tower.h"
#include "Features/Towers/Components/TowerStatsComponent.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Quaternion.h"
#include "engine/Objects/GameObject.h"

#include <cmath>

namespace Features::Towers::Components::AttackComponents {

namespace {

using Bullets::Components::LaserBeam;

// Level along the ground, but scaled by the full 3D length: a target above or below the spawn
// point gives a direction shorter than 1, as authored beams expect.
Engine::Vector3 BeamDirection(Engine::Vector3 offset) {
    const float length = offset.magnitude();
    // Written as a negated comparison so that a NaN length is caught too; the isfinite test then
    // rejects infinity.
    if (!(length > Engine::Vector3::kEpsilon) || !std::isfinite(length)) {
        return Engine::Vector3::zero();
    }
    // An offset of (3, 4, 0) has length 5 and gives (0.6, 0, 0), so a fixed beam of 290 ends 174
    // units from the spawn point.
    return {offset.x / length, 0.0f, offset.z / length};
}

Engine::Quaternion LookAlong(Engine::Vector3 direction) {
    // A target straight overhead gives a zero direction, which has no heading to look along, so
    // the beam keeps the identity rotation.
    return direction.sqrMagnitude() > 0.0f ? Engine::Quaternion::LookRotation(direction)
                                           : Engine::Quaternion::identity();
}

} // namespace

void LaserTowerAttackComponent::PerformAttack() {
    // Runs before the finder is checked, so an attack without targets still clears the old beams.
    // It must also come before firing, as it would remove this attack's new beams as well.
    StopAttackInternal();
    const FindEnemyComponents::ATowerFindEnemyComponent* finder = Finder();
    if (!finder) {
        return;
    }
    // A copy: the finder's list may be refreshed by what a hit sets off.
    const FindEnemyComponents::ATowerFindEnemyComponent::Targets targets = finder->CurrentTargets();
    for (const Engine::Ref<ABattleObject>& target : targets) {
        FireLaserAtTarget(target, _defaultMode);
    }
}

void LaserTowerAttackComponent::StopAttackInternal() {
    const ATowerComponent* owner = Owner().TryGet();
    Engine::Transform* container = BulletsContainer();
    // Without an initialised owner or a container nothing is removed. OnDestroy comes through here
    // too, so the same condition applies at teardown.
    if (!owner || !owner->IsInitialized() || !container) {
        return;
    }
    for (LaserBeam* beam : container->gameObject().GetComponentsInChildren<LaserBeam>()) {
        Engine::Object::Destroy(&beam->gameObject());
    }
}

void LaserTowerAttackComponent::FireLaserAtTarget(const Engine::Ref<ABattleObject>& target,
                                                  const LaserModeSettings& mode) {
    const ABattleObject* object = target.TryGet();
    const Tower* tower = OwnerTower();
    // Tested before anything is created, so a refused target leaves no beam behind and counts no
    // shot.
    if (!object || !object->IsAlive() || !tower || !mode.LaserBeamPrefab()) {
        return;
    }
    const Engine::Vector3 origin = SpawnTransform().position();
    const Engine::Vector3 direction = BeamDirection(object->Position() - origin);
    const float length = mode.LaserFollowTarget() ? mode.LaserLength() : FIXED_LASER_LENGTH_WHEN_NOT_FOLLOWING;
    Engine::Transform* container = BulletsContainer();
    auto* beam = Engine::Instantiate(mode.LaserBeamPrefab(), origin, LookAlong(direction), container);
    if (!beam) {
        return;
    }
    // One roll for the beam: every hit deals the same value.
    const DamageRoll roll = RollFinalDamage(mode.Damage());
    beam->Initialize(roll.damage, mode.DamageInterval(), tower->Team(), length, origin + direction * length, target,
                     mode.LaserFollowTarget(), container);
    // Tower effects are optional and go in ahead of the mode's own; both lists are chosen with the
    // same shot number.
    if (const TowerStatsComponent* stats = StatsComponent()) {
        beam->AddEffects(stats->GetAllEffects(ShotNumber()));
    }
    beam->AddEffects(mode.GetDamageContinuousEffects(ShotNumber()));
    beam->MarkAsTowerShot(roll.critical);
    // Counted per beam created, so an attack on three live targets counts three shots.
    TowerShotCounters::Current().CountShot();
    beam->StartAnimation(mode.ExpansionDuration(), mode.HoldDuration(), mode.ContractionDuration(), mode.MaxWidth());
    PlayAttackEffect(direction);
}

} // namespace Features::Towers::Components::AttackComponents
