#pragma once
#include "Features/Bullets/Effects/AContinuousEffect.h"
#include "Features/Bullets/Effects/SharedRecords.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Math/Color.h"
#include "engine/Objects/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Features::Bullets::Effects {

// An explosion record holds continuous effects and a continuous effect holds explosions, so
// one of the two is incomplete here: the members touching the list are defined in the .cpp.
class DamageExplosionEffect;

/// An effect over time on a bot: a speed factor, damage at intervals, a tint, visuals, and
/// explosions released where the bot dies while under it. The bot's effect component keys
/// running effects by `EffectStringId`, so applying an effect with the same id again refreshes
/// it instead of stacking.
class DamageContinuousEffect final : public AContinuousEffect {
  public:
    using ExplosionEffects = std::vector<std::shared_ptr<const DamageExplosionEffect>>;

    DamageContinuousEffect();
    DamageContinuousEffect(std::string effectStringId, float duration, float speedMultiplier = 1.0f);
    DamageContinuousEffect(const DamageContinuousEffect& other);
    DamageContinuousEffect& operator=(const DamageContinuousEffect& other);
    ~DamageContinuousEffect() override;

    /// Shown on a straight bullet that carries the effect; unset when there is none.
    const Engine::PrefabRef<Engine::GameObject>& VisualEffectOnBulletPrefab() const {
        return _visualEffectOnBulletPrefab;
    }
    const Engine::PrefabRef<Engine::GameObject>& ParticleOnEffectStartPrefab() const {
        return _particleOnEffectStartPrefab;
    }
    /// Factor on the bot's speed while the effect runs (1 leaves it alone, 0 stops the bot).
    float SpeedMultiplier() const { return _speedMultiplier; }
    /// Damage per tick; no ticks unless both it and DamageDelay are above 0.
    float Damage() const { return _damage; }
    float DamageDelay() const { return _damageDelay; }
    const Engine::PrefabRef<Engine::GameObject>& VisualEffectOnTargetPrefab() const {
        return _visualEffectOnTargetPrefab;
    }
    bool ChangeColorDuringEffect() const { return _changeColorDuringEffect; }
    Engine::Color ColorDuringEffect() const { return _colorDuringEffect; }
    /// A new list of the explosions released where a bot dies under the effect.
    ExplosionEffects ExplosionEffectsOnEnemyDeath() const;

    void SetVisualEffectOnBulletPrefab(Engine::PrefabRef<Engine::GameObject> prefab) {
        _visualEffectOnBulletPrefab = prefab;
    }
    void SetDamage(float damage, float damageDelay) {
        _damage = damage;
        _damageDelay = damageDelay;
    }
    void SetExplosionEffectsOnEnemyDeath(std::vector<DamageExplosionEffect> effects);

    static void Describe(Engine::FieldList<DamageContinuousEffect>& fields);

  private:
    Engine::PrefabRef<Engine::GameObject> _visualEffectOnBulletPrefab;
    Engine::PrefabRef<Engine::GameObject> _particleOnEffectStartPrefab;
    float _speedMultiplier = 1.0f;
    float _damage = 0.0f;
    float _damageDelay = 0.0f;
    Engine::PrefabRef<Engine::GameObject> _visualEffectOnTargetPrefab;
    bool _changeColorDuringEffect = false;
    Engine::Color _colorDuringEffect = Engine::Color::white();
    std::vector<DamageExplosionEffect> _explosionEffectsOnEnemyDeath;
    SharedRecords<DamageExplosionEffect> _sharedExplosionEffects;
};

} // namespace Features::Bullets::Effects
