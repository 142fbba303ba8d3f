#pragma once
// The base of a tower's attack modes. It sits on the tower component's object and owns what
// every mode shares: the cooldown between timed volleys, the shot counter, the prepare-attack
// and attack particles, the rotating effect point, the tapped volley, and the final damage,
// speed and cooldown (the mode's base values through the tower's stats). A mode supplies only
// its base cooldown and what one volley does (PerformAttack).
//
// Timing: Initialize starts a full cooldown, so a new or upgraded tower waits one whole final
// cooldown before its first timed volley. The timer counts scaled time down to at most one
// frame step below 0; a timed volley restarts it from the stats as they are then. A tapped
// volley fires at once and leaves the timer and the prepare flag alone; both kinds count as
// shots.
//
// Every reference (owner, tower, stats, finder, container, spawn point) is tested before use:
// the owner drops its references on an upgrade while this component may still get calls in
// the frame it is destroyed, and then it fires nothing.
#include "Features/Towers/Components/AttackComponents/TowerShotCounters.h"
#include "Features/Towers/Data/SelectTargetsType.h"
#include "Features/Towers/Data/UpdateTargetsType.h"
#include "Features/Towers/Stats/StatType.h"
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/ParticleSystem.h"

namespace Features::Towers::Components {
class ATowerComponent;
class Tower;
class TowerStatsComponent;
namespace FindEnemyComponents {
class ATowerFindEnemyComponent;
}
} // namespace Features::Towers::Components

namespace Features::Towers::Components::AttackComponents {

class ATowerAttackComponent : public Engine::Behaviour {
  public:
    /// One damage value and whether a critical modifier hit while it was rolled.
    struct DamageRoll {
        float damage = 0.0f;
        bool critical = false;
    };

    /// Called by the tower component's Initialize: finds the spawn point and the owner on the
    /// same object, and starts a full cooldown.
    void Initialize();
    /// A timed volley, when the owner is initialised, its tower has a finder with a target and
    /// the cooldown has run out.
    void AttackAllTargets();
    /// A tapped volley at once when the finder has a target; the cooldown is left running.
    void AttackByClick();

    /// The initial value through the tower's stats; unchanged without an owner, tower or stats.
    /// Damage rolls the critical modifiers anew on every call.
    float GetFinalDamage(float initialDamage) const { return RollFinalDamage(initialDamage).damage; }
    DamageRoll RollFinalDamage(float initialDamage) const;
    float GetFinalSpeed(float initialBulletSpeed) const;
    float GetFinalAttackCooldown(float initialAttackCooldown) const;

    /// Spawns the attack particle at the spawn point looking along `attackDirection` (identity
    /// for a zero or non-finite direction) and turns and plays the rotating point.
    void PlayAttackEffect(Engine::Vector3 attackDirection);

    /// The mode's base cooldown in seconds.
    virtual float GetInitialAttackCooldown() const = 0;

    bool IsReadyToAttack() const { return _cooldownTimer <= 0.0f; }
    /// Seconds until the next timed volley may fire (at most one frame step below 0).
    float CooldownTimer() const { return _cooldownTimer; }
    bool IsPreparingAttack() const { return _isPreparingAttack; }
    const Engine::Ref<Engine::Transform>& SpawnPoint() const { return _spawnPoint; }
    int ShotNumber() const { return _shotNumber; }
    const Engine::Ref<ATowerComponent>& Owner() const { return _owner; }
    Data::UpdateTargetsType UpdateTargetsType() const { return _updateTargetsType; }
    Data::SelectTargetsType SelectTargetsType() const { return _selectTargetsType; }

    /// For components built in code; content sets these in the template.
    void SetUpdateTargetsType(Data::UpdateTargetsType type) { _updateTargetsType = type; }
    void SetSelectTargetsType(Data::SelectTargetsType type) { _selectTargetsType = type; }
    void SetAttackEffectPrefab(Engine::PrefabRef<Engine::ParticleSystem> prefab) { _attackEffectPrefab = prefab; }
    void SetPrepareAttackEffect(Engine::PrefabRef<Engine::ParticleSystem> prefab, float duration) {
        _prepareAttackEffectPrefab = prefab;
        _prepareAttackEffectDuration = duration;
    }
    void SetAttackEffectRotatingPoint(Engine::Ref<Engine::FeedbackPlayer> point) { _attackEffectRotatingPoint = point; }

    /// The cooldown countdown and the prepare effect.
    void Update() override;

    static void Describe(Engine::FieldList<ATowerAttackComponent>& fields) {
        fields.Field("_updateTargetsType", &ATowerAttackComponent::_updateTargetsType)
            .Field("_selectTargetsType", &ATowerAttackComponent::_selectTargetsType)
            .Field("_attackEffectPrefab", &ATowerAttackComponent::_attackEffectPrefab)
            .Field("_prepareAttackEffectPrefab", &ATowerAttackComponent::_prepareAttackEffectPrefab)
            .Field("_prepareAttackEffectDuration", &ATowerAttackComponent::_prepareAttackEffectDuration)
            .Field("_attackEffectRotatingPoint", &ATowerAttackComponent::_attackEffectRotatingPoint);
    }

  protected:
    ATowerAttackComponent() = default;

    /// Fires one volley at the finder's current targets; the shot number is already raised.
    virtual void PerformAttack() = 0;

    /// The volley itself: animations, shot number, PerformAttack, the finder's ReportShot.
    void AttackAllTargetsInternal();
    void PlayAttackEffectRotatingPoint(Engine::Vector3 attackDirection);
    void UpdatePrepareAttackEffect();

    /// The owner's tower, or nullptr when the owner or its tower is gone.
    Tower* OwnerTower() const;
    /// The tower's finder, or nullptr.
    FindEnemyComponents::ATowerFindEnemyComponent* Finder() const;
    /// The tower's stats, or nullptr.
    TowerStatsComponent* StatsComponent() const;
    /// The level's bullets container the owner was given, or nullptr.
    Engine::Transform* BulletsContainer() const;
    /// The spawn point, falling back to this component's own transform.
    Engine::Transform& SpawnTransform() const;

  private:
    float FinalStat(float initialValue, Stats::StatType statType) const;

    Data::UpdateTargetsType _updateTargetsType = Data::UpdateTargetsType::TargetDestroyed;
    Data::SelectTargetsType _selectTargetsType = Data::SelectTargetsType::Nearest;
    Engine::PrefabRef<Engine::ParticleSystem> _attackEffectPrefab;
    Engine::PrefabRef<Engine::ParticleSystem> _prepareAttackEffectPrefab;
    float _prepareAttackEffectDuration = 1.0f;
    Engine::Ref<Engine::FeedbackPlayer> _attackEffectRotatingPoint;
    Engine::Ref<Engine::Transform> _spawnPoint;
    float _cooldownTimer = 0.0f;
    int _shotNumber = 0;
    Engine::Ref<ATowerComponent> _owner;
    bool _isPreparingAttack = false;
};

} // namespace Features::Towers::Components::AttackComponents
