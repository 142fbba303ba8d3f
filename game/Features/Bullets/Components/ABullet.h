#pragma once
// The base of the bullets and the artillery shells: damage per hit, a unit (or zero) flight
// direction, an optional container for on-bullet visuals and an impact visual.
#include "Features/Bullets/Components/AProjectile.h"
#include "engine/Assets/FieldList.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"

namespace Features::Bullets::Components {

class ABullet : public AProjectile {
  public:
    /// Seconds a straight bullet or a tower's artillery shell exists at most.
    static constexpr float LIFE_TIME = 8.0f;

    /// The projectile's own Initialize, then the damage and the direction.
    void Initialize(float damage, Bots::Shared::Team ownerTeam, Engine::Vector3 direction,
                    Engine::Transform* bulletsContainer);

    /// Stores the direction at unit length; a length of 0.00001 or less, or a direction that is
    /// not finite, becomes the zero vector (the bullet then stands still).
    void SetDirection(Engine::Vector3 newDirection);

    /// The target exists, is alive and fights on another team than the owner's.
    bool IsValidTarget(const Engine::Ref<ABattleObject>& target) const;

    /// Shows the impact visual where the bullet is.
    virtual void TryApplyImpactVisual() { TryUseParticleSystem(_impactVisualPrefab); }

    float Damage() const { return _damage; }
    Engine::Vector3 Direction() const { return _direction; }
    const Engine::Ref<Engine::Transform>& VisualEffectOnBulletContainer() const {
        return _visualEffectOnBulletContainer;
    }

    void SetVisualEffectOnBulletContainer(Engine::Ref<Engine::Transform> container) {
        _visualEffectOnBulletContainer = container;
    }
    void SetImpactVisualPrefab(ParticlePrefab prefab) { _impactVisualPrefab = prefab; }

    static void Describe(Engine::FieldList<ABullet>& fields) {
        fields.Inherit<AProjectile>()
            .Field("_visualEffectOnBulletContainer", &ABullet::_visualEffectOnBulletContainer)
            .Field("_impactVisualPrefab", &ABullet::_impactVisualPrefab);
    }

  protected:
    ABullet() = default;
    void SetDamage(float damage) { _damage = damage; }

  private:
    Engine::Ref<Engine::Transform> _visualEffectOnBulletContainer;
    ParticlePrefab _impactVisualPrefab;
    float _damage = 0.0f;
    Engine::Vector3 _direction = Engine::Vector3::zero();
};

} // namespace Features::Bullets::Components
