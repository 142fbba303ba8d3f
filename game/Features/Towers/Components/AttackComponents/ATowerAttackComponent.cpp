/*
 * Runs a tower's volleys and the cooldown between them. Update counts the cooldown down and shows
 * the prepare effect; AttackAllTargets and AttackByClick are the two ways in, and both end in
 * AttackAllTargetsInternal, which calls the mode's PerformAttack. Tower, finder, stats and
 * container are looked up through _owner at each use, so Initialize has to run first. Damage,
 * speed and cooldown go through the stat calculator with the tower's modifiers.
 */
#include "Features/Towers/Components/AttackComponents/ATowerAttackComponent.h"

#include "Core/Services/Utils/SpawnParticlesUtil.h"
#include "Features/Towers/Components/ATowerComponent.h"
#include "Features/Towers/Components/AnimationsComponents/ATowerAnimationsComponent.h"
#include "Features/Towers/Components/AttackComponents/TowerBulletSpawnPoint.h"
#include "Features/Towers/Components/Faces/TowerFace.h"
#include "Features/Towers/Components/FindEnemyComponents/ATowerFindEnemyComponent.h"
#include "Features/Towers/Components/Tower.h"
#include "Features/Towers/Components/TowerStatsComponent.h"
#include "Features/Towers/Stats/StatCalculator.h"
#include "engine/Math/Quaternion.h"
#include "engine/Objects/GameObject.h"
#include "engine/Time/Time.h"

#include <cmath>

namespace Features::Towers::Components::AttackComponents {

namespace {

bool IsFinite(Engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Engine::Quaternion LookAlong(Engine::Vector3 direction) {
    // The finite test is needed besides the length test: a NaN length compares false with <= 0 and
    // would reach LookRotation.
    if (!IsFinite(direction) || direction.sqrMagnitude() <= 0.0f) {
        return Engine::Quaternion::identity();
    }
    return Engine::Quaternion::LookRotation(direction);
}

} // namespace

void ATowerAttackComponent::Initialize() {
    TowerBulletSpawnPoint* marker = GetComponentInChildren<TowerBulletSpawnPoint>();
    // The marker is optional; without one, shots and effects start at this object's own transform.
    _spawnPoint = marker ? &marker->transform() : &transform();
    _owner = GetComponent<ATowerComponent>();
    // Needs _owner from the line above, because the stats that change the cooldown are reached
    // through it.
    _cooldownTimer = GetFinalAttackCooldown(GetInitialAttackCooldown());
}

void ATowerAttackComponent::Update() {
    // Once at or below 0 the timer rests: with 0.01 s left and a step of 0.02 s it stops at -0.01
    // until a timed volley restarts it.
    if (_cooldownTimer > 0.0f) {
        _cooldownTimer -= Engine::Time::deltaTime();
        UpdatePrepareAttackEffect();
    }
}

void ATowerAttackComponent::UpdatePrepareAttackEffect() {
    // With a duration of 1 and a cooldown of 3, the effect appears on the first frame the timer is
    // below 1, and the flag holds back repeats until the next timed volley. A cooldown of 0.5
    // would show it on the first Update.
    if (!_prepareAttackEffectPrefab || _isPreparingAttack || !(_cooldownTimer < _prepareAttackEffectDuration)) {
        return;
    }
    _isPreparingAttack = true;
    Core::Services::Utils::SpawnParticlesUtil::SpawnParticle(_prepareAttackEffectPrefab, SpawnTransform().position(),
                                                             Engine::Quaternion::identity(), BulletsContainer());
}

void ATowerAttackComponent::AttackAllTargets() {
    const ATowerComponent* owner = _owner.TryGet();
    if (!owner || !owner->IsInitialized() || !IsReadyToAttack()) {
        return;
    }
    const FindEnemyComponents::ATowerFindEnemyComponent* finder = Finder();
    // Returning before the restart keeps a ready tower ready, so it fires on the first call that
    // finds a target.
    if (!finder || !finder->AnyTarget()) {
        return;
    }
    _isPreparingAttack = false;
    // Restarted before the volley, while the stats can still be reached. A handler inside
    // PerformAttack may dispose the owner, and the cooldown would then come from the base value
    // alone.
    _cooldownTimer = GetFinalAttackCooldown(GetInitialAttackCooldown());
    AttackAllTargetsInternal();
}

// Does not ask IsReadyToAttack(), so a tap can fire in the middle of a cooldown.
void ATowerAttackComponent::AttackByClick() {
    const FindEnemyComponents::ATowerFindEnemyComponent* finder = Finder();
    if (finder && finder->AnyTarget()) {
        AttackAllTargetsInternal();
    }
}

void ATowerAttackComponent::AttackAllTargetsInternal() {
    // Repeated here because derived modes can call this method directly; a volley without a target
    // must not animate or count.
    if (!Finder() || !Finder()->AnyTarget()) {
        return;
    }
    if (const ATowerComponent* owner = _owner.TryGet()) {
        if (AnimationsComponents::ATowerAnimationsComponent* animations = owner->AnimationsComponent().TryGet()) {
            animations->PlayAttackAnimation();
        }
        if (Faces::TowerFace* face = owner->TowerFace().TryGet()) {
            face->PlayAttackAnimation();
        }
    }
    // Raised before PerformAttack, so a mode reading ShotNumber() sees 1 during its first volley.
    ++_shotNumber;
    TowerShotCounters::Current().CountVolley();
    PerformAttack();
    // A handler reached from PerformAttack may have disposed the owner: look the finder up again.
    if (FindEnemyComponents::ATowerFindEnemyComponent* finder = Finder()) {
        finder->ReportShot();
    }
}

// The other lookups build on this one: a break anywhere from owner to tower to part comes out as
// nullptr.
Tower* ATowerAttackComponent::OwnerTower() const {
    const ATowerComponent* owner = _owner.TryGet();
    return owner ? owner->Tower().TryGet() : nullptr;
}

FindEnemyComponents::ATowerFindEnemyComponent* ATowerAttackComponent::Finder() const {
    const Tower* tower = OwnerTower();
    return tower ? tower->FindEnemyComponent().TryGet() : nullptr;
}

TowerStatsComponent* ATowerAttackComponent::StatsComponent() const {
    const Tower* tower = OwnerTower();
    return tower ? tower->StatsComponent().TryGet() : nullptr;
}

Engine::Transform* ATowerAttackComponent::BulletsContainer() const {
    const ATowerComponent* owner = _owner.TryGet();
    return owner ? owner->BulletsContainer().TryGet() : nullptr;
}

Engine::Transform& ATowerAttackComponent::SpawnTransform() const {
    Engine::Transform* spawnPoint = _spawnPoint.TryGet();
    return spawnPoint ? *spawnPoint : transform();
}

ATowerAttackComponent::DamageRoll ATowerAttackComponent::RollFinalDamage(float initialDamage) const {
    const TowerStatsComponent* stats = StatsComponent();
    if (!stats) {
        return {initialDamage, false};
    }
    // The modifiers first, then the critical rolls: the same draws as one damage calculation,
    // with the critical outcome visible to the statistics.
    const float beforeCritical =
        Stats::StatCalculator::CalcFinalStat(initialDamage, Stats::StatType::Damage, stats->AppliedModifiers(), {});
    const float damage =
        Stats::StatCalculator::CalcFinalCritDamage(beforeCritical, stats->AppliedCritDamageModifiers());
    // The critical flag is found by comparison: 10 before and 20 after gives true, 10 and 10 gives
    // false.
    return {damage, damage != beforeCritical};
}

float ATowerAttackComponent::GetFinalSpeed(float initialBulletSpeed) const {
    return FinalStat(initialBulletSpeed, Stats::StatType::BulletSpeed);
}

float ATowerAttackComponent::GetFinalAttackCooldown(float initialAttackCooldown) const {
    return FinalStat(initialAttackCooldown, Stats::StatType::AttackCooldown);
}

// Speed and cooldown get their result in this single step. Damage uses RollFinalDamage instead,
// because it needs the value between the modifiers and the critical rolls.
float ATowerAttackComponent::FinalStat(float initialValue, Stats::StatType statType) const {
    const TowerStatsComponent* stats = StatsComponent();
    if (!stats) {
        return initialValue;
    }
    return Stats::StatCalculator::CalcFinalStat(initialValue, statType, stats->AppliedModifiers(),
                                                stats->AppliedCritDamageModifiers());
}

void ATowerAttackComponent::PlayAttackEffect(Engine::Vector3 attackDirection) {
    if (_attackEffectPrefab) {
        Core::Services::Utils::SpawnParticlesUtil::SpawnParticle(_attackEffectPrefab, SpawnTransform().position(),
                                                                 LookAlong(attackDirection), BulletsContainer());
    }
    // Runs even without a particle prefab, since the two effects are independent.
    PlayAttackEffectRotatingPoint(attackDirection);
}

void ATowerAttackComponent::PlayAttackEffectRotatingPoint(Engine::Vector3 attackDirection) {
    Engine::FeedbackPlayer* point = _attackEffectRotatingPoint.TryGet();
    if (!point) {
        return;
    }
    // A non-finite direction leaves the point turned as it was, but its feedback still plays.
    if (IsFinite(attackDirection)) {
        point->transform().SetForward(attackDirection);
    }
    point->Play();
}

} // namespace Features::Towers::Components::AttackComponents
