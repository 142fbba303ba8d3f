#pragma once
// Damage to every enemy around a hit point, with its visual and optional continuous effects on
// each enemy it damages. The shell fields describe the artillery shells an explosion scatters
// from the hit point; they take effect once the artillery shell exists (see the explosion
// processor).
#include "Features/Bullets/Effects/DamageContinuousEffect.h"
#include "Features/Bullets/Effects/AEffect.h"
#include "Features/Bullets/Effects/SharedRecords.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Rendering/ParticleSystem.h"

#include <memory>
#include <vector>

namespace Features::Bullets::Components {
class ABullet;
}

namespace Features::Bullets::Effects {

class DamageExplosionEffect final : public AEffect {
  public:
    using ContinuousEffects = std::vector<std::shared_ptr<const DamageContinuousEffect>>;

    DamageExplosionEffect() = default;
    DamageExplosionEffect(float explosionRadius, float explosionDamageInRadius)
        : _explosionRadius(explosionRadius), _explosionDamageInRadius(explosionDamageInRadius) {}

    /// No area damage when not above 0.
    float ExplosionRadius() const { return _explosionRadius; }
    /// Flat damage to each enemy in the sphere, whatever the hit dealt.
    float ExplosionDamageInRadius() const { return _explosionDamageInRadius; }
    const Engine::PrefabRef<Engine::ParticleSystem>& ExplosionVisualPrefab() const { return _explosionVisualPrefab; }
    const Engine::PrefabRef<Components::ABullet>& ArtilleryShellPrefab() const { return _artilleryShellPrefab; }
    int ShellsCount() const { return _shellsCount; }
    float DamagePerShell() const { return _damagePerShell; }
    float Speed() const { return _speed; }
    float ExplosionPerShellRadius() const { return _explosionPerShellRadius; }
    float ShellScatterDistanceMin() const { return _shellScatterDistanceMin; }
    float ShellScatterDistanceMax() const { return _shellScatterDistanceMax; }
    int ArcsDuringFlightCount() const { return _arcsDuringFlightCount; }
    /// Degrees.
    float MaxAngleDeviation() const { return _maxAngleDeviation; }
    /// Put on every enemy the explosion damages (a new list each call).
    ContinuousEffects GetDamageContinuousEffects() const {
        return _sharedContinuousEffects.Of(_damageContinuousEffects);
    }

    void SetExplosionVisualPrefab(Engine::PrefabRef<Engine::ParticleSystem> prefab) { _explosionVisualPrefab = prefab; }
    void SetDamageContinuousEffects(std::vector<DamageContinuousEffect> effects) {
        _damageContinuousEffects = std::move(effects);
        _sharedContinuousEffects.Reset();
    }

    static void Describe(Engine::FieldList<DamageExplosionEffect>& fields);

  private:
    float _explosionRadius = 4.0f;
    float _explosionDamageInRadius = 0.1f;
    Engine::PrefabRef<Engine::ParticleSystem> _explosionVisualPrefab;
    Engine::PrefabRef<Components::ABullet> _artilleryShellPrefab;
    int _shellsCount = 0;
    float _damagePerShell = 0.0f;
    float _speed = 40.0f;
    float _explosionPerShellRadius = 4.0f;
    float _shellScatterDistanceMin = 5.0f;
    float _shellScatterDistanceMax = 10.0f;
    int _arcsDuringFlightCount = 1;
    float _maxAngleDeviation = 0.0f;
    std::vector<DamageContinuousEffect> _damageContinuousEffects;
    SharedRecords<DamageContinuousEffect> _sharedContinuousEffects;
};

} // namespace Features::Bullets::Effects
