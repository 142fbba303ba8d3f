#pragma once
// A laser beam: a two-point line from its origin and a trigger box along the object's forward
// axis. It widens, holds, narrows, waits 0.1 s at width 0 and removes itself. Every enemy that
// entered the box and has not left it takes a hit each time it has spent DamageInterval
// seconds in the beam (time past the interval is not carried over; leaving resets it). A
// following beam tracks its target's position with its end and is removed as soon as that
// target is gone or dead.
//
// Per-target state (timers, hit particles) is kept in insertion-ordered lists keyed by handle,
// so a target destroyed while inside leaves no dangling key.
//
// Rule added to keep the world sane: a spark spacing that could not advance (0 or less, not
// finite) spawns no sparks, and one round never spawns more than MAX_SPARKS_PER_ROUND.
#include "Features/Bullets/Components/AProjectile.h"
#include "engine/Assets/FieldList.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/ITriggerReceiver.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Rendering/Material.h"
#include "engine/Routines/Routine.h"

#include <utility>
#include <vector>

namespace Features::Bullets::Components {

class LaserBeam final : public AProjectile, public Engine::ITriggerReceiver {
  public:
    /// Narrowest box side: a beam at width 0 still hits what it crosses.
    static constexpr float MIN_COLLIDER_WIDTH = 0.1f;
    /// Seconds at width 0 before the beam removes itself.
    static constexpr float FINAL_PAUSE = 0.1f;
    static constexpr int MAX_SPARKS_PER_ROUND = 512;

    void Initialize(float damage, float damageInterval, Bots::Shared::Team team, float length, Engine::Vector3 endPoint,
                    const Engine::Ref<ABattleObject>& followTarget, bool isFollowingTarget,
                    Engine::Transform* bulletsContainer);
    /// Widen over expansionDuration to maxWidth, hold, narrow over contractionDuration, pause,
    /// then destroy the beam's object. A second call restarts the animation.
    void StartAnimation(float expansionDuration, float holdDuration, float contractionDuration, float maxWidth);
    /// The box from the origin to `length` along the local forward axis, at least
    /// MIN_COLLIDER_WIDTH wide.
    void UpdateColliderSize(float length);
    void UpdateColliderSize() { UpdateColliderSize(_length); }
    void StopAllLaserCoroutines();

    float BeamDamage() const { return _damage; }
    float DamageInterval() const { return _damageInterval; }
    float Length() const { return _length; }
    float CurrentWidth() const { return _currentWidth; }
    bool IsFollowingTarget() const { return _isFollowingTarget; }
    const Engine::Ref<ABattleObject>& FollowTarget() const { return _followTarget; }
    const std::vector<Engine::Ref<ABattleObject>>& TargetsInBeam() const { return _targetsInBeam; }
    /// Seconds `target` has spent in the beam since its last hit; 0 when it has no timer.
    float DamageTimerOf(const Engine::Ref<ABattleObject>& target) const;
    /// The hit particle shown on `target`, unset when none.
    Engine::Ref<Engine::ParticleSystem> HitParticleOf(const Engine::Ref<ABattleObject>& target) const;
    const Engine::Ref<Engine::LineRenderer>& Line() const { return _lineRenderer; }
    const Engine::Ref<Engine::BoxCollider>& BeamCollider() const { return _collider; }

    void Awake() override { PrepareParts(); }
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDestroy() override;

    /// The template's values, for beams built in code.
    struct Settings {
        Engine::Ref<Engine::Material> laserMaterial;
        Engine::Ref<Engine::LineRenderer> lineRenderer;
        Engine::Ref<Engine::BoxCollider> collider;
        ParticlePrefab impactParticlesPrefab;
        ParticlePrefab impactMainTargetParticlePrefab;
        ParticlePrefab laserParticlesPrefab;
        float laserParticlesFrequencyFrom = 1.0f;
        float laserParticlesFrequencyTo = 3.0f;
        float laserParticlesScaleFrom = 1.0f;
        float laserParticlesScaleTo = 4.0f;
        float laserParticlesUpdateInterval = 0.1f;
        ParticlePrefab finalTargetParticlesPrefab;
        float finalTargetParticlesInterval = 0.1f;
    };
    void Configure(const Settings& settings);

    static void Describe(Engine::FieldList<LaserBeam>& fields);

  private:
    Engine::Routine AnimateLaser(float expansionDuration, float holdDuration, float contractionDuration,
                                 float maxWidth);
    Engine::Routine AnimateWidth(float fromWidth, float toWidth, float duration);
    Engine::Routine WaitForSecondsCoroutine(float seconds);
    Engine::Routine LaserParticlesCoroutine();
    Engine::Routine FinalTargetParticlesCoroutine();

    void PrepareParts();
    void SetWidth(float width);
    void UpdateFollowTarget();
    void UpdateDamageTimers();
    void UpdateHitParticles();
    void ApplyDamage();
    void CreateHitParticle(const Engine::Ref<ABattleObject>& target);
    void DestroyHitParticle(const Engine::Ref<ABattleObject>& target);
    void DestroyAllHitParticles();
    void SpawnParticlesAlongLaser();
    void ShowFinalTargetEffect(Engine::Vector3 position);
    float DistanceTo(const ABattleObject& target) const;
    bool FollowsLivingTarget() const;
    static bool IsAlive(const Engine::Ref<ABattleObject>& target);
    static Engine::Ref<ABattleObject> BattleObjectOf(const Engine::Collider& collider);

    Engine::Ref<Engine::Material> _laserMaterial;
    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    Engine::Ref<Engine::BoxCollider> _collider;
    ParticlePrefab _impactParticlesPrefab;
    ParticlePrefab _impactMainTargetParticlePrefab;
    ParticlePrefab _laserParticlesPrefab;
    float _laserParticlesFrequencyFrom = 1.0f;
    float _laserParticlesFrequencyTo = 3.0f;
    float _laserParticlesScaleFrom = 1.0f;
    float _laserParticlesScaleTo = 4.0f;
    float _laserParticlesUpdateInterval = 0.1f;
    ParticlePrefab _finalTargetParticlesPrefab;
    float _finalTargetParticlesInterval = 0.1f;
    float _damage = 0.0f;
    float _damageInterval = 0.0f;
    float _length = 0.0f;
    std::vector<std::pair<Engine::Ref<ABattleObject>, float>> _damageTimers;
    std::vector<std::pair<Engine::Ref<ABattleObject>, Engine::Ref<Engine::ParticleSystem>>> _hitParticles;
    std::vector<Engine::Ref<ABattleObject>> _targetsInBeam;
    Engine::Ref<ABattleObject> _followTarget;
    bool _isFollowingTarget = false;
    std::vector<Engine::Coroutine> _coroutines;
    float _currentWidth = 0.0f;
    Engine::Coroutine _animationCoroutine;
    Engine::Coroutine _finalTargetParticlesCoroutine;
    Engine::Coroutine _laserParticlesCoroutine;
};

} // namespace Features::Bullets::Components
