#pragma once
#include "Features/Bullets/Effects/DamageContinuousEffect.h"
#include "Features/Bullets/Effects/SharedRecords.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Features::Bullets::Components {
class StraightBullet;
}

namespace Features::Towers::Components::AttackComponents {

/// One authored way of firing straight bullets: the bullet, its base numbers, the burst shape
/// (bullets side by side in a row, rows one after another), homing and the continuous effects
/// every bullet carries.
class StraightBulletModeSettings {
  public:
    using DamageContinuousEffect = Bullets::Effects::DamageContinuousEffect;
    using ContinuousEffects = std::vector<std::shared_ptr<const DamageContinuousEffect>>;

    const std::string& ModeId() const { return _modeId; }
    const Engine::PrefabRef<Bullets::Components::StraightBullet>& BulletPrefab() const { return _bulletPrefab; }
    /// Seconds between attacks before stat modifiers.
    float AttackCooldown() const { return _attackCooldown; }
    float Damage() const { return _damage; }
    /// Units per second before stat modifiers.
    float BulletSpeed() const { return _bulletSpeed; }
    bool UsePositionPredictorIfPossible() const { return _usePositionPredictorIfPossible; }
    int BulletsPerRow() const { return _bulletsPerRow; }
    int RowsPerBurst() const { return _rowsPerBurst; }
    /// Seconds of game time between two rows; 0 or less fires every row in the same frame.
    float TimeBetweenRows() const { return _timeBetweenRows; }
    /// Sideways distance between neighbouring bullets of a row.
    float BulletSpacing() const { return _bulletSpacing; }
    bool BulletFollowTarget() const { return _bulletFollowTarget; }
    float BulletFollowTargetRate() const { return _bulletFollowTargetRate; }
    /// The effects that take part in volley `shotNumber`, in list order (a new list).
    ContinuousEffects GetDamageContinuousEffects(int shotNumber) const;

    /// For modes built in code; content sets these in the template.
    struct Values {
        std::string modeId = "default";
        Engine::PrefabRef<Bullets::Components::StraightBullet> bulletPrefab;
        float attackCooldown = 0.3f;
        float damage = 1.0f;
        float bulletSpeed = 10.0f;
        bool usePositionPredictorIfPossible = false;
        int bulletsPerRow = 1;
        int rowsPerBurst = 1;
        float timeBetweenRows = 0.2f;
        float bulletSpacing = 0.2f;
        bool bulletFollowTarget = false;
        float bulletFollowTargetRate = 0.5f;
        std::vector<DamageContinuousEffect> damageContinuousEffects;
    };
    StraightBulletModeSettings() = default;
    explicit StraightBulletModeSettings(Values values);

    static void Describe(Engine::FieldList<StraightBulletModeSettings>& fields);

  private:
    std::string _modeId = "default";
    Engine::PrefabRef<Bullets::Components::StraightBullet> _bulletPrefab;
    float _attackCooldown = 0.3f;
    float _damage = 1.0f;
    float _bulletSpeed = 10.0f;
    bool _usePositionPredictorIfPossible = false;
    int _bulletsPerRow = 1;
    int _rowsPerBurst = 1;
    float _timeBetweenRows = 0.2f;
    float _bulletSpacing = 0.2f;
    bool _bulletFollowTarget = false;
    float _bulletFollowTargetRate = 0.5f;
    std::vector<DamageContinuousEffect> _damageContinuousEffects;
    Bullets::Effects::SharedRecords<DamageContinuousEffect> _sharedEffects;
};

} // namespace Features::Towers::Components::AttackComponents
