/*
 * Fires bursts of straight bullets, one coroutine per current target. PerformAttack cancels the
 * bursts of the previous attack and starts new ones; each burst checks its target, fires a row,
 * waits and repeats. Every row aims afresh, spreads its bullets sideways around the spawn point
 * and creates them one by one with their own damage roll. The coroutine handles are kept in
 * _burstCoroutines so that rows still to come can be cancelled.
 */
#include "Features/Towers/Components/AttackComponents/StraightBulletTowerAttackComponent.h"

#include "Features/Bullets/Components/StraightBullet.h"
#include "Features/Bullets/Components/TargetPrediction.h"
#include "Features/Towers/Components/ATowerComponent.h"
#include "Features/Towers/Components/FindEnemyComponents/ATowerFindEnemyComponent.h"
#include "Features/Towers/Components/Tower.h"
#include "Features/Towers/Components/TowerStatsComponent.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Mathf.h"
#include "engine/Math/Quaternion.h"
#include "engine/Objects/GameObject.h"

#include <cmath>

namespace Features::Towers::Components::AttackComponents {

namespace {

// Vectors too short or not finite become zero instead of being divided by a useless length;
// callers must cope with a zero result.
Engine::Vector3 Normalized(Engine::Vector3 v) {
    const float length = v.magnitude();
    return (std::isfinite(length) && length > Engine::Vector3::kEpsilon) ? v / length : Engine::Vector3::zero();
}

Engine::Quaternion LookAlong(Engine::Vector3 direction) {
    return direction.sqrMagnitude() > 0.0f ? Engine::Quaternion::LookRotation(direction)
                                           : Engine::Quaternion::identity();
}

} // namespace

// Only rows not yet fired are dropped; bullets already in flight are left alone.
void StraightBulletTowerAttackComponent::StopAllBurstCoroutines() {
    for (const Engine::Coroutine& burst : _burstCoroutines) {
        StopCoroutine(burst);
    }
    _burstCoroutines.clear();
}

void StraightBulletTowerAttackComponent::PerformAttack() {
    // A burst longer than the time between attacks is cut short. Three rows 0.2 seconds apart fire
    // at 0, 0.2 and 0.4 seconds, so an attack starting at 0.3 loses the third row.
    StopAllBurstCoroutines();
    const FindEnemyComponents::ATowerFindEnemyComponent* finder = Finder();
    if (!finder) {
        return;
    }
    // A copy: a burst's first row runs inside StartCoroutine and must not see the list change.
    const FindEnemyComponents::ATowerFindEnemyComponent::Targets targets = finder->CurrentTargets();
    for (const Engine::Ref<ABattleObject>& target : targets) {
        _burstCoroutines.push_back(StartCoroutine(PerformBurstForTargetCoroutine(target, _defaultMode)));
    }
}

// Both parameters are taken by value because the coroutine outlives the call: the target list it
// was started from is a local of PerformAttack, and a reference into it would dangle after the
// first wait.
Engine::Routine StraightBulletTowerAttackComponent::PerformBurstForTargetCoroutine(Engine::Ref<ABattleObject> target,
                                                                                   StraightBulletModeSettings mode) {
    for (int row = 0; row < mode.RowsPerBurst(); ++row) {
        // Checked again for every row, since the target may die or the tower go away during the
        // wait; the rest of the burst is then abandoned.
        if (!CanFireRow(target, mode)) {
            co_return;
        }
        FireRow(target, mode);
        // No wait follows the last row, so three rows wait twice.
        if (row < mode.RowsPerBurst() - 1 && mode.TimeBetweenRows() > 0.0f) {
            co_await Engine::WaitForSeconds{mode.TimeBetweenRows()};
        }
    }
}

bool StraightBulletTowerAttackComponent::CanFireRow(const Engine::Ref<ABattleObject>& target,
                                                    const StraightBulletModeSettings& mode) const {
    // The owner is disposed (its tower unset) on an upgrade; a burst resuming in that frame
    // fires nothing.
    const ABattleObject* object = target.TryGet();
    return object && object->IsAlive() && mode.BulletPrefab() && OwnerTower();
}

void StraightBulletTowerAttackComponent::FireRow(const Engine::Ref<ABattleObject>& target,
                                                 const StraightBulletModeSettings& mode) {
    // Aim is worked out once per row, so its bullets fly parallel while later rows follow a moving
    // target.
    const Engine::Vector3 direction = CalculateDirection(CalculateTargetPosition(target, mode));
    const Engine::Vector3 origin = SpawnTransform().position();
    const int count = mode.BulletsPerRow();
    const Engine::Vector3 side = Normalized(Engine::Vector3::Cross(direction, Engine::Vector3::up()));
    for (int i = 0; i < count; ++i) {
        // Centres the row on the spawn point. With a spacing of 0.2, three bullets sit at -0.2, 0
        // and 0.2, and four at -0.3, -0.1, 0.1 and 0.3.
        const float along = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * mode.BulletSpacing();
        const Engine::Vector3 offset = count > 1 ? side * along : Engine::Vector3::zero();
        CreateBullet(origin + offset, direction, target, mode);
    }
}

Engine::Vector3
StraightBulletTowerAttackComponent::CalculateTargetPosition(const Engine::Ref<ABattleObject>& target,
                                                            const StraightBulletModeSettings& mode) const {
    const ABattleObject* object = target.TryGet();
    // Returning the spawn point makes the offset zero, which CalculateDirection turns into the
    // forward direction.
    if (!object) {
        return SpawnTransform().position();
    }
    // The speed passed here is computed as in CreateBullet, so a predicted aim point matches how
    // fast the bullet will fly.
    return Bullets::Components::TargetPrediction::AimPosition(
        *object, SpawnTransform().position(), GetFinalSpeed(mode.BulletSpeed()), mode.UsePositionPredictorIfPossible());
}

Engine::Vector3 StraightBulletTowerAttackComponent::CalculateDirection(Engine::Vector3 targetPosition) const {
    Engine::Vector3 offset = targetPosition - SpawnTransform().position();
    // Height is dropped before normalising, so a target above or below still gets a full-length
    // level direction.
    offset.y = 0.0f;
    // Compares the squared ground distance. A target directly overhead has no level heading, so
    // the owner's forward is used, or this component's own without an owner.
    if (offset.x * offset.x + offset.z * offset.z < Engine::Mathf::Epsilon) {
        const ATowerComponent* owner = Owner().TryGet();
        offset = owner ? owner->transform().forward() : transform().forward();
    }
    return Normalized(offset);
}

void StraightBulletTowerAttackComponent::CreateBullet(Engine::Vector3 position, Engine::Vector3 direction,
                                                      const Engine::Ref<ABattleObject>& target,
                                                      const StraightBulletModeSettings& mode) {
    const Tower* tower = OwnerTower();
    if (!tower || !mode.BulletPrefab()) {
        return;
    }
    Engine::Transform* container = BulletsContainer();
    auto* bullet = Engine::Instantiate(mode.BulletPrefab(), position, LookAlong(direction), container);
    if (!bullet) {
        return;
    }
    // Rolled per bullet, so bullets of one row can differ in damage and in being critical.
    const DamageRoll roll = RollFinalDamage(mode.Damage());
    const float speed = GetFinalSpeed(mode.BulletSpeed());
    bullet->Initialize(roll.damage, direction, tower->Team(), speed, container);
    if (const TowerStatsComponent* stats = StatsComponent()) {
        bullet->AddEffects(stats->GetAllEffects(ShotNumber()));
    }
    bullet->AddEffects(mode.GetDamageContinuousEffects(ShotNumber()));
    // Must follow both AddEffects calls, so that the tower's and the mode's effects are already on
    // the bullet.
    bullet->ApplyEffectOnBullet();
    // Homing needs both the mode's flag and a target that still exists; otherwise the bullet keeps
    // its initial direction.
    if (mode.BulletFollowTarget() && target) {
        bullet->SetTarget(target, mode.BulletFollowTargetRate());
    }
    bullet->MarkAsTowerShot(roll.critical);
    // Reached once per bullet created, so a row of three counts three shots and plays the attack
    // effect three times.
    TowerShotCounters::Current().CountShot();
    PlayAttackEffect(direction);
}

} // namespace Features::Towers::Components::AttackComponents
