#pragma once
#include "Features/Bullets/Effects/DamageContinuousEffect.h"
#include "Features/Bullets/Effects/SharedRecords.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Features::Bullets::Components {
class ArtilleryShell;
}
namespace Features::Bots::MainComponents {
class ABot;
}
namespace Features::AreaEffects::Components {
class AAreaEffectComponent;
}

namespace Features::Towers::Components::AttackComponents {

/// One authored way of firing artillery: the shell, its base numbers, the salvo shape (shells
/// per target, their scatter and spacing in time), the explosion radius, what an explosion
/// leaves behind (an area, a bot) and the continuous effects every shell carries.
class ArtilleryModeSettings {
  public:
    using DamageContinuousEffect = Bullets::Effects::DamageContinuousEffect;
    using ContinuousEffects = std::vector<std::shared_ptr<const DamageContinuousEffect>>;
    using ArtilleryShell = Bullets::Components::ArtilleryShell;
    using AAreaEffectComponent = AreaEffects::Components::AAreaEffectComponent;
    using ABot = Bots::MainComponents::ABot;

    /// The name an alternative mode is found by (exact, case-sensitive).
    const std::string& ModeId() const { return _modeId; }
    const Engine::PrefabRef<ArtilleryShell>& ShellPrefab() const { return _shellPrefab; }
    /// Seconds between attacks before stat modifiers; the component reads only its default
    /// mode's value.
    float AttackCooldown() const { return _attackCooldown; }
    /// Damage of each shell's explosion, before stat modifiers.
    float Damage() const { return _damage; }
    /// Units per second before stat modifiers.
    float BulletSpeed() const { return _bulletSpeed; }
    /// Shells fired at one target per attack.
    int ShellsPerSalvo() const { return _shellsPerSalvo; }
    /// Scatter of the impact points around the aim point in the ground plane; 0 or less: none.
    float MissRadius() const { return _missRadius; }
    /// Seconds of game time between two shells of a salvo; 0 or less still waits one frame.
    float TimeBetweenShells() const { return _timeBetweenShells; }
    float ExplosionRadius() const { return _explosionRadius; }
    const Engine::PrefabRef<AAreaEffectComponent>& SpawnAreaOnDestroyPrefab() const {
        return _spawnAreaOnDestroyPrefab;
    }
    const Engine::PrefabRef<ABot>& SpawnBotOnExplosionPrefab() const { return _spawnBotOnExplosionPrefab; }
    /// Seconds the area left at an impact point lasts.
    float AreaEffectLifeTime() const { return _areaEffectLifeTime; }
    /// The effects that take part in volley `shotNumber`, in list order (a new list).
    ContinuousEffects GetDamageContinuousEffects(int shotNumber) const;

    /// For modes built in code; content sets these in the template.
    struct Values {
        std::string modeId = "default";
        Engine::PrefabRef<ArtilleryShell> shellPrefab;
        float attackCooldown = 0.3f;
        float damage = 1.0f;
        float bulletSpeed = 10.0f;
        int shellsPerSalvo = 1;
        float missRadius = 5.0f;
        float timeBetweenShells = 0.1f;
        float explosionRadius = 2.0f;
        Engine::PrefabRef<AAreaEffectComponent> spawnAreaOnDestroyPrefab;
        Engine::PrefabRef<ABot> spawnBotOnExplosionPrefab;
        float areaEffectLifeTime = 0.5f;
        std::vector<DamageContinuousEffect> damageContinuousEffects;
    };
    ArtilleryModeSettings() = default;
    explicit ArtilleryModeSettings(Values values);

    static void Describe(Engine::FieldList<ArtilleryModeSettings>& fields);

  private:
    std::string _modeId = "default";
    Engine::PrefabRef<ArtilleryShell> _shellPrefab;
    float _attackCooldown = 0.3f;
    float _damage = 1.0f;
    float _bulletSpeed = 10.0f;
    int _shellsPerSalvo = 1;
    float _missRadius = 5.0f;
    float _timeBetweenShells = 0.1f;
    float _explosionRadius = 2.0f;
    Engine::PrefabRef<AAreaEffectComponent> _spawnAreaOnDestroyPrefab;
    Engine::PrefabRef<ABot> _spawnBotOnExplosionPrefab;
    float _areaEffectLifeTime = 0.5f;
    std::vector<DamageContinuousEffect> _damageContinuousEffects;
    Bullets::Effects::SharedRecords<DamageContinuousEffect> _sharedEffects;
};

} // namespace Features::Towers::Components::AttackComponents
