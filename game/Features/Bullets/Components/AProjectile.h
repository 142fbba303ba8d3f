#pragma once
// The base of every projectile (bullets, shells, chains, beams). It sorts the effects handed to
// it into three processors by kind and applies them, in a fixed order, whenever it hits:
// continuous effects on the target, explosions around the hit point (once per target), then
// healing of the main point (three times over when the hit left the target dead). Initialize
// starts with fresh processors, so effects added before it are dropped.
#include "Features/Bullets/Effects/DamageContinuousEffect.h"
#include "Features/Bots/Shared/ABattleObject.h"
#include "Features/Bots/Shared/Team.h"
#include "Features/Bullets/Effects/AEffect.h"
#include "Features/Bullets/Effects/DamageContinuousEffectProcessor.h"
#include "Features/Bullets/Effects/DamageExplosionEffectProcessor.h"
#include "Features/Bullets/Effects/HealingMainPointEffectProcessor.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/ParticleSystem.h"

#include <memory>
#include <vector>

namespace Features::Bullets::Components {

class AProjectile : public Engine::Behaviour {
  public:
    using ABattleObject = Bots::Shared::ABattleObject;
    using ContinuousEffects = std::vector<std::shared_ptr<const Effects::DamageContinuousEffect>>;
    using ParticlePrefab = Engine::PrefabRef<Engine::ParticleSystem>;

    /// Renderers at the projectile order with depth offsets, fresh processors, then the
    /// container and the owner team stored.
    void Initialize(Engine::Transform* bulletsContainer, Bots::Shared::Team ownerTeam);

    /// Sends the effect to the processor of its kind; absent effects and other kinds are ignored.
    void AddEffect(const Effects::EffectPtr& effect);
    void AddEffects(const Effects::EffectList& effects);
    void AddEffects(const ContinuousEffects& damageEffects);

    /// After this projectile dealt `damage` to `target` at `position`.
    void ApplyEffects(const Engine::Ref<ABattleObject>& target, Engine::Vector3 position, float damage);

    /// Spawns the template at the projectile's position under the container and starts it.
    virtual void TryUseParticleSystem(const ParticlePrefab& particleSystemPrefab);
    /// One entry of a non-empty list, chosen at random, through TryUseParticleSystem.
    virtual void TryUseParticleSystems(const std::vector<ParticlePrefab>& particleSystemPrefabs);

    const Engine::Ref<Engine::Transform>& BulletsContainer() const { return _bulletsContainer; }
    Bots::Shared::Team OwnerTeam() const { return _ownerTeam; }
    const Effects::DamageContinuousEffectProcessor& DamageEffectProcessor() const { return _damageEffectProcessor; }
    const Effects::DamageExplosionEffectProcessor& DamageExplosionEffectProcessor() const {
        return _damageExplosionEffectProcessor;
    }
    const Effects::HealingMainPointEffectProcessor& HealingMainPointEffectProcessor() const {
        return _healingMainPointEffectProcessor;
    }

    /// A projectile launched by a tower counts its hits in the tower statistics; `critical`
    /// says that its damage rolled a critical hit.
    void MarkAsTowerShot(bool critical) {
        _isTowerShot = true;
        _isCriticalShot = critical;
    }
    bool IsTowerShot() const { return _isTowerShot; }
    bool IsCriticalShot() const { return _isCriticalShot; }

    template <typename Fields> static void Describe(Fields&) {}

  protected:
    AProjectile() = default;

    /// Counts one hit of a tower's projectile.
    void CountHit() const;
    /// Where the projectile's spawned visuals go: the container, or the scene root.
    Engine::Transform* ContainerOrNull() const { return _bulletsContainer.TryGet(); }

  private:
    Engine::Ref<Engine::Transform> _bulletsContainer;
    Bots::Shared::Team _ownerTeam = Bots::Shared::Team::PlayerTeam;
    Effects::DamageContinuousEffectProcessor _damageEffectProcessor;
    Effects::DamageExplosionEffectProcessor _damageExplosionEffectProcessor;
    Effects::HealingMainPointEffectProcessor _healingMainPointEffectProcessor;
    bool _isTowerShot = false;
    bool _isCriticalShot = false;
};

} // namespace Features::Bullets::Components
