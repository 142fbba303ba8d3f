#pragma once
// An artillery shell: it flies from its start to its impact point in a fixed time (distance ÷
// speed), bowing sideways once per arc while its visual swells and shrinks with each arc; its
// height follows the straight line. On arrival it explodes: full damage to every enemy whose
// collider is within the explosion radius (once per collider), the carried effects, then
// optionally an area, decorative objects and a bot request at the impact point.
//
// Rules added to keep the world sane:
//  - A speed of 0 or below, or one that is not finite, never arrives; the shell stands at its
//    start until something removes it (a tower's shell has a lifetime, scattered shells with
//    such a speed are given one by their explosion).
//  - A flight of no length arrives at the first update.
//  - An arc count below 1 counts as 1, so the path and the pulses never divide by zero.
//  - The scale pulses need a finite, positive flight time.
#include "Features/Bullets/Components/ABullet.h"
#include "engine/Animation/Tweens/Sequence.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"

#include <vector>

namespace Features::AreaEffects::Components {
class AAreaEffectComponent;
}
namespace Features::Bots::MainComponents {
class ABot;
}

namespace Features::Bullets::Components {

class AArtilleryShell : public ABullet {
  public:
    using AreaPrefab = Engine::PrefabRef<AreaEffects::Components::AAreaEffectComponent>;
    using BotPrefab = Engine::PrefabRef<Bots::MainComponents::ABot>;

    /// Height scale of CalculateTrajectoryHeight.
    static constexpr float TRAJECTORY_HEIGHT = 5.0f;

    /// Starts the flight from `startPosition` to `targetPosition` (the shell is not moved
    /// here). `direction` is the flight direction the bow is taken from; templates may be
    /// unset; `explosionRadius` and `speed` in world units.
    void InitializeArtilleryShell(float damage, Bots::Shared::Team ownerTeam, Engine::Vector3 direction,
                                  Engine::Transform* bulletsContainer, Engine::Vector3 startPosition,
                                  Engine::Vector3 targetPosition, float speed, AreaPrefab areaOnExplosionPrefab,
                                  BotPrefab spawnBotOnExplosionPrefab, float areaEffectLifeTime, float explosionRadius,
                                  int arcsDuringFlightCount);
    /// Restarts the flight clock.
    void StartFlight();
    /// 4 × TRAJECTORY_HEIGHT × progress × (1 − progress).
    static float CalculateTrajectoryHeight(float progress);

    /// One explosion visual, chosen at random, where the shell is.
    virtual void TryApplyExplosionVisual() { TryUseParticleSystems(_explosionVisualPrefabs); }
    /// Places the shell at `progress` (0 start, 1 impact) along its bowed path; a progress that
    /// is not finite leaves it where it is.
    virtual void UpdatePosition(float progress);
    /// Moves to the impact point, explodes and destroys the shell's object.
    virtual void ExplodeAtTargetAndDestroy();

    void Update() override;
    void OnDestroy() override { KillScaleSequence(); }

    Engine::Vector3 StartPosition() const { return _startPosition; }
    Engine::Vector3 TargetPosition() const { return _targetPosition; }
    float ArcStrength() const { return _arcStrength; }
    Engine::Vector3 ArcOffset() const { return _arcOffset; }
    float Speed() const { return _speed; }
    /// Seconds from start to impact; infinity when the shell never arrives.
    float FlightTime() const { return _flightTime; }
    float CurrentFlightTime() const { return _currentFlightTime; }
    bool IsFlying() const { return _isFlying; }
    float ExplosionRadius() const { return _explosionRadius; }
    int ArcsDuringFlightCount() const { return _arcsDuringFlightCount; }
    float AreaEffectLifeTime() const { return _areaEffectLifeTime; }
    const AreaPrefab& AreaOnExplosionPrefab() const { return _areaOnExplosionPrefab; }
    const BotPrefab& SpawnBotOnExplosionPrefab() const { return _spawnBotOnExplosionPrefab; }
    /// The running scale pulses (unset or dead when there are none).
    const Engine::Sequence& ScaleSequence() const { return _scaleSequence; }

    static void Describe(Engine::FieldList<AArtilleryShell>& fields);

  protected:
    AArtilleryShell() = default;

  private:
    void CalculateArcOffset();
    void CalculateFlightTime();
    void SetupScaleAnimation();
    float Progress() const;
    void DealDamageToEnemiesInRange();
    void TrySpawnAreaOnExplosion();
    void TrySpawnObjectsOnExplosion();
    void TrySpawnBotOnExplosion();
    void CleanupAndDestroy();
    void KillScaleSequence();

    std::vector<ParticlePrefab> _explosionVisualPrefabs;
    Engine::Ref<Engine::Transform> _visualTransform;
    float _arcStrength = 5.0f;
    float _maxScaleFrom = 2.0f;
    float _maxScaleTo = 3.5f;
    std::vector<Engine::PrefabRef<Engine::GameObject>> _spawnObjectsOnExplosion;
    bool _useRandomArcDirection = false;
    Engine::Vector3 _arcOffset = Engine::Vector3::zero();
    Engine::Vector3 _initialScale = Engine::Vector3::one();
    Engine::Vector3 _startPosition = Engine::Vector3::zero();
    Engine::Vector3 _targetPosition = Engine::Vector3::zero();
    float _speed = 0.0f;
    float _flightTime = 0.0f;
    bool _isFlying = false;
    Engine::Sequence _scaleSequence;
    float _currentFlightTime = 0.0f;
    float _explosionRadius = 2.0f;
    AreaPrefab _areaOnExplosionPrefab;
    float _areaEffectLifeTime = 0.0f;
    int _arcsDuringFlightCount = 1;
    BotPrefab _spawnBotOnExplosionPrefab;
};

} // namespace Features::Bullets::Components
