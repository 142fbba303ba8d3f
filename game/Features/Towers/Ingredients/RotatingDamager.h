#pragma once
// One damager of a protecting ingredient: it circles a centre (the tower's ingredient
// container) in the ground plane and hurts the enemies its trigger touches. A hit is flat
// damage (the tower's stats do not change it) plus the group's continuous effects, once per
// entry into the trigger: an enemy that stays inside is not hit again until it leaves.
#include "Features/Bots/Shared/Team.h"
#include "Features/Bullets/Effects/DamageContinuousEffect.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"
#include "engine/Physics/ITriggerReceiver.h"
#include "engine/Rendering/ParticleSystem.h"

#include <memory>
#include <vector>

namespace Features::Towers::Ingredients {

class RotatingDamager final : public Engine::Behaviour, public Engine::ITriggerReceiver {
  public:
    using EffectList = std::vector<std::shared_ptr<const Bullets::Effects::DamageContinuousEffect>>;

    /// Stores the orbit and hit settings. `rotationSpeed` is in degrees per second of game time;
    /// `bulletsContainer` is the parent of the hit particles.
    void Initialize(Engine::Transform* centerTransform, float rotationSpeed, float damage, Bots::Shared::Team team,
                    EffectList damageContinuousEffects, bool isClockwise, Engine::Transform* bulletsContainer);
    /// Turns the damager about the world up axis through the centre by this frame's share of
    /// the speed: clockwise seen from above when IsClockwise. Nothing without a live centre.
    void RotateAroundCenter();
    /// Spawns and plays the hit particles at the damager's position under the bullets
    /// container, when a template is set.
    void PlayHitParticleSystem();

    void Update() override { RotateAroundCenter(); }
    void OnTriggerEnter(Engine::Collider& other) override;

    /// For damagers built in code; content sets it in the template.
    void SetHitParticleSystemPrefab(Engine::PrefabRef<Engine::ParticleSystem> prefab) {
        _hitParticleSystemPrefab = prefab;
    }

    Engine::Ref<Engine::Transform> CenterTransform() const { return _centerTransform; }
    float RotationSpeed() const { return _rotationSpeed; }
    float Damage() const { return _damage; }
    Bots::Shared::Team Team() const { return _team; }
    const EffectList& DamageContinuousEffects() const { return _damageContinuousEffects; }
    bool IsClockwise() const { return _isClockwise; }

    static void Describe(Engine::FieldList<RotatingDamager>& fields) {
        fields.Field("_hitParticleSystemPrefab", &RotatingDamager::_hitParticleSystemPrefab);
    }

  private:
    Engine::PrefabRef<Engine::ParticleSystem> _hitParticleSystemPrefab;
    Engine::Ref<Engine::Transform> _centerTransform;
    float _rotationSpeed = 0.0f;
    float _damage = 0.0f;
    Bots::Shared::Team _team = Bots::Shared::Team::PlayerTeam;
    EffectList _damageContinuousEffects;
    bool _isClockwise = false;
    Engine::Ref<Engine::Transform> _bulletsContainer;
};

} // namespace Features::Towers::Ingredients
