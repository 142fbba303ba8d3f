#pragma once
#include "Features/Bullets/Effects/DamageContinuousEffect.h"
#include "Features/Bullets/Effects/SharedRecords.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Features::Bullets::Components {
class LaserBeam;
}

namespace Features::Towers::Components::AttackComponents {

/// One authored way of firing laser beams: the beam, its numbers (hit interval, the widen, hold
/// and narrow durations, width), whether the beam follows its target, and the continuous
/// effects every beam carries.
class LaserModeSettings {
  public:
    using DamageContinuousEffect = Bullets::Effects::DamageContinuousEffect;
    using ContinuousEffects = std::vector<std::shared_ptr<const DamageContinuousEffect>>;
    using LaserBeam = Bullets::Components::LaserBeam;

    const std::string& ModeId() const { return _modeId; }
    const Engine::PrefabRef<LaserBeam>& LaserBeamPrefab() const { return _laserBeamPrefab; }
    /// Seconds between attacks before stat modifiers.
    float AttackCooldown() const { return _attackCooldown; }
    /// Damage of one hit before stat modifiers.
    float Damage() const { return _damage; }
    /// Authored for symmetry with the other modes; the laser does not use it.
    float BulletSpeed() const { return _bulletSpeed; }
    /// Seconds a target must stay in the beam for each hit.
    float DamageInterval() const { return _damageInterval; }
    float ExpansionDuration() const { return _expansionDuration; }
    float HoldDuration() const { return _holdDuration; }
    float ContractionDuration() const { return _contractionDuration; }
    float MaxWidth() const { return _maxWidth; }
    /// Starting length of a beam that follows its target.
    float LaserLength() const { return _laserLength; }
    bool LaserFollowTarget() const { return _laserFollowTarget; }
    /// The effects that take part in volley `shotNumber`, in list order (a new list).
    ContinuousEffects GetDamageContinuousEffects(int shotNumber) const;

    /// For modes built in code; content sets these in the template.
    struct Values {
        std::string modeId = "default";
        Engine::PrefabRef<LaserBeam> laserBeamPrefab;
        float attackCooldown = 0.3f;
        float damage = 1.0f;
        float bulletSpeed = 10.0f;
        float damageInterval = 0.2f;
        float expansionDuration = 0.5f;
        float holdDuration = 1.0f;
        float contractionDuration = 0.3f;
        float maxWidth = 0.5f;
        float laserLength = 100.0f;
        bool laserFollowTarget = false;
        std::vector<DamageContinuousEffect> damageContinuousEffects;
    };
    LaserModeSettings() = default;
    explicit LaserModeSettings(Values values);

    static void Describe(Engine::FieldList<LaserModeSettings>& fields);

  private:
    std::string _modeId = "default";
    Engine::PrefabRef<LaserBeam> _laserBeamPrefab;
    float _attackCooldown = 0.3f;
    float _damage = 1.0f;
    float _bulletSpeed = 10.0f;
    float _damageInterval = 0.2f;
    float _expansionDuration = 0.5f;
    float _holdDuration = 1.0f;
    float _contractionDuration = 0.3f;
    float _maxWidth = 0.5f;
    float _laserLength = 100.0f;
    bool _laserFollowTarget = false;
    std::vector<DamageContinuousEffect> _damageContinuousEffects;
    Bullets::Effects::SharedRecords<DamageContinuousEffect> _sharedEffects;
};

} // namespace Features::Towers::Components::AttackComponents
