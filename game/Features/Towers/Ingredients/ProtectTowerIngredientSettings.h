#pragma once
#include "Features/Bullets/Effects/DamageContinuousEffect.h"
#include "Features/Bullets/Effects/SharedRecords.h"
#include "Features/Towers/Ingredients/RotatingDamager.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"

#include <utility>
#include <vector>

namespace Features::Towers::Ingredients {

/// One group of damagers circling a tower: how many, how far out, how fast and which way, and
/// what each hit does.
class ProtectTowerIngredientSettings {
  public:
    using DamageContinuousEffect = Bullets::Effects::DamageContinuousEffect;

    ProtectTowerIngredientSettings() = default;
    ProtectTowerIngredientSettings(Engine::PrefabRef<RotatingDamager> rotatingObjectPrefab, int damagerCount,
                                   float orbitRadius, float rotationSpeed = 90.0f, float damage = 10.0f,
                                   bool isClockwise = false)
        : _rotatingObjectPrefab(rotatingObjectPrefab), _rotationSpeed(rotationSpeed), _orbitRadius(orbitRadius),
          _damagerCount(damagerCount), _damage(damage), _isClockwise(isClockwise) {}

    const Engine::PrefabRef<RotatingDamager>& RotatingObjectPrefab() const { return _rotatingObjectPrefab; }
    /// Degrees per second (authored as at least 0.1).
    float RotationSpeed() const { return _rotationSpeed; }
    /// Distance from the tower's ingredient container (authored as at least 0.1).
    float OrbitRadius() const { return _orbitRadius; }
    /// Damagers in the group (authored as at least 1).
    int DamagerCount() const { return _damagerCount; }
    /// Shared copies of the authored effects, the same objects on every call.
    const std::vector<std::shared_ptr<const DamageContinuousEffect>>& DamageContinuousEffects() const {
        return _sharedEffects.Of(_damageContinuousEffects);
    }
    /// Flat damage per hit (authored as at least 0).
    float Damage() const { return _damage; }
    bool IsClockwise() const { return _isClockwise; }

    void SetDamageContinuousEffects(std::vector<DamageContinuousEffect> effects) {
        _damageContinuousEffects = std::move(effects);
        _sharedEffects.Reset();
    }

    static void Describe(Engine::FieldList<ProtectTowerIngredientSettings>& fields) {
        fields.Field("_rotatingObjectPrefab", &ProtectTowerIngredientSettings::_rotatingObjectPrefab)
            .Field("_rotationSpeed", &ProtectTowerIngredientSettings::_rotationSpeed)
            .Field("_orbitRadius", &ProtectTowerIngredientSettings::_orbitRadius)
            .Field("_damagerCount", &ProtectTowerIngredientSettings::_damagerCount)
            .Field("_damageContinuousEffects", &ProtectTowerIngredientSettings::_damageContinuousEffects)
            .Field("_damage", &ProtectTowerIngredientSettings::_damage)
            .Field("_isClockwise", &ProtectTowerIngredientSettings::_isClockwise);
    }

  private:
    Engine::PrefabRef<RotatingDamager> _rotatingObjectPrefab;
    float _rotationSpeed = 90.0f;
    float _orbitRadius = 3.0f;
    int _damagerCount = 1;
    std::vector<DamageContinuousEffect> _damageContinuousEffects;
    float _damage = 10.0f;
    bool _isClockwise = false;
    Bullets::Effects::SharedRecords<DamageContinuousEffect> _sharedEffects;
};

} // namespace Features::Towers::Ingredients
