/*
 * Flies a shell along a path cut into arcs and explodes it at the impact point.
 * InitializeArtilleryShell stores the shot, then derives the bow, the flight time and the scale
 * pulses from it. Update advances one clock, _currentFlightTime; its share of _flightTime either
 * places the shell through UpdatePosition or, from 1 on, calls ExplodeAtTargetAndDestroy. The
 * explosion runs damage, visuals and spawns before it destroys the object. The pulses run in a
 * separate tween sequence, which has to end before the object goes or a new flight starts.
 */
#include "Features/Bullets/Components/AArtilleryShell.h"

#include "Features/AreaEffects/Components/AAreaEffectComponent.h"
#include "Features/Bots/MainComponents/ABot.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/ServiceLocator/GameSceneServiceLocator.h"
#include "engine/Animation/Tweens/Tweens.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Mathf.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Random.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Time/Time.h"

#include <algorithm>
#include <cmath>

namespace Features::Bullets::Components {

namespace {

// A zero, tiny or non-finite vector gives zero instead of a division by its length;
// CalculateArcOffset relies on that for flights straight up or down.
Engine::Vector3 Normalized(Engine::Vector3 v) {
    const float length = v.magnitude();
    return (std::isfinite(length) && length > Engine::Vector3::kEpsilon) ? v / length : Engine::Vector3::zero();
}

} // namespace

void AArtilleryShell::Describe(Engine::FieldList<AArtilleryShell>& fields) {
    fields.Inherit<ABullet>()
        .Field("_explosionVisualPrefabs", &AArtilleryShell::_explosionVisualPrefabs)
        .Field("_visualTransform", &AArtilleryShell::_visualTransform)
        .Field("_arcStrength", &AArtilleryShell::_arcStrength)
        .Field("_maxScaleFrom", &AArtilleryShell::_maxScaleFrom)
        .Field("_maxScaleTo", &AArtilleryShell::_maxScaleTo)
        .Field("_spawnObjectsOnExplosion", &AArtilleryShell::_spawnObjectsOnExplosion)
        .Field("_useRandomArcDirection", &AArtilleryShell::_useRandomArcDirection);
}

void AArtilleryShell::InitializeArtilleryShell(float damage, Bots::Shared::Team ownerTeam, Engine::Vector3 direction,
                                               Engine::Transform* bulletsContainer, Engine::Vector3 startPosition,
                                               Engine::Vector3 targetPosition, float speed,
                                               AreaPrefab areaOnExplosionPrefab, BotPrefab spawnBotOnExplosionPrefab,
                                               float areaEffectLifeTime, float explosionRadius,
                                               int arcsDuringFlightCount) {
    // The pulses of an earlier flight end first, or two sequences would drive the same scale.
    KillScaleSequence();
    // Sets the unit direction that CalculateArcOffset reads below. It also drops effects added so
    // far, so effects have to be added after this initialization.
    ABullet::Initialize(damage, ownerTeam, direction, bulletsContainer);
    const Engine::Transform* visual = _visualTransform.TryGet();
    _initialScale = visual ? visual->localScale() : Engine::Vector3::one();
    _targetPosition = targetPosition;
    _startPosition = startPosition;
    // An infinite or NaN speed becomes 0, which CalculateFlightTime turns into an endless flight.
    _speed = std::isfinite(speed) ? speed : 0.0f;
    _areaOnExplosionPrefab = areaOnExplosionPrefab;
    _spawnBotOnExplosionPrefab = spawnBotOnExplosionPrefab;
    _arcsDuringFlightCount = std::max(arcsDuringFlightCount, 1);
    _areaEffectLifeTime = areaEffectLifeTime;
    _explosionRadius = explosionRadius;
    // The pulses need the flight time, which in turn needs the positions and the speed stored
    // above.
    CalculateArcOffset();
    CalculateFlightTime();
    StartFlight();
    SetupScaleAnimation();
}

void AArtilleryShell::StartFlight() {
    _currentFlightTime = 0.0f;
    _isFlying = true;
}

float AArtilleryShell::CalculateTrajectoryHeight(float progress) {
    // A parabola that is 0 at both ends and peaks at TRAJECTORY_HEIGHT: progress 0.5 gives 4 × 5 ×
    // 0.5 × 0.5 = 5.
    return 4.0f * TRAJECTORY_HEIGHT * progress * (1.0f - progress);
}

void AArtilleryShell::CalculateArcOffset() {
    // Written as a negated test so that a NaN strength also means no bow.
    if (!(_arcStrength > 0.0f)) {
        _arcOffset = Engine::Vector3::zero();
        return;
    }
    // At right angles to the flight and to the up axis; zero for a vertical or absent direction,
    // so such a shell flies straight.
    const Engine::Vector3 side = Normalized(Engine::Vector3::Cross(Direction(), Engine::Vector3::up()));
    float sign = 1.0f;
    if (_useRandomArcDirection) {
        sign = Engine::Random::value() <= 0.5f ? -1.0f : 1.0f;
    } else {
        // Which side of the world's forward axis the flight heads to.
        const Engine::Vector3 forward = Engine::Vector3::forward();
        // With forward (0, 0, 1) this is just Direction().x. The sign cancels the flip of `side`
        // between opposite flights: with up (0, 1, 0) and strength 5, the directions (1, 0, 0) and
        // (-1, 0, 0) both give the offset (0, 0, 5).
        const float side2d = forward.z * Direction().x - forward.x * Direction().z;
        sign = side2d <= 0.0f ? -1.0f : 1.0f;
    }
    _arcOffset = side * (sign * _arcStrength);
}

void AArtilleryShell::CalculateFlightTime() {
    // No speed, or a distance that is not finite: the shell never arrives.
    _flightTime = Engine::Mathf::Infinity;
    if (_speed > 0.0f) {
        // 30 units at speed 10 take 3 seconds; equal positions give 0, which Progress reads as
        // arrived.
        const float flightTime = Engine::Vector3::Distance(_startPosition, _targetPosition) / _speed;
        if (std::isfinite(flightTime)) {
            _flightTime = flightTime;
        }
    }
}

void AArtilleryShell::SetupScaleAnimation() {
    Engine::Transform* visual = _visualTransform.TryGet();
    // The negated comparisons also turn away NaN values.
    if (!visual || !(_maxScaleFrom > 1.0f) || !std::isfinite(_flightTime) || !(_flightTime > 0.0f)) {
        return;
    }
    // Drawn once per flight, so the pulses of one shell all peak at the same size.
    const float factor = Engine::Random::Range(_maxScaleFrom, _maxScaleTo);
    // Each arc gets one swell and one shrink: 2 seconds with 2 arcs give a half of 0.5, so four
    // tweens of 0.5 seconds fill the flight.
    const float half = _flightTime / static_cast<float>(_arcsDuringFlightCount) * 0.5f;
    _scaleSequence = Engine::Sequence::Create();
    for (int arc = 0; arc < _arcsDuringFlightCount; ++arc) {
        _scaleSequence.Append(Engine::Tweens::Scale(*visual, _initialScale * factor, half));
        _scaleSequence.Append(Engine::Tweens::Scale(*visual, _initialScale, half));
    }
    _scaleSequence.Play();
}

float AArtilleryShell::Progress() const {
    // A flight time of 0 counts as finished and avoids the division; an infinite one keeps the
    // progress at 0, so the shell stays at its start.
    return _flightTime > 0.0f ? _currentFlightTime / _flightTime : 1.0f;
}

void AArtilleryShell::Update() {
    if (!_isFlying) {
        return;
    }
    _currentFlightTime += Engine::Time::deltaTime();
    const float progress = Progress();
    if (progress >= 1.0f) {
        ExplodeAtTargetAndDestroy();
    } else {
        UpdatePosition(progress);
    }
}

void AArtilleryShell::UpdatePosition(float progress) {
    if (!std::isfinite(progress)) {
        return;
    }
    const auto arcs = static_cast<float>(std::max(_arcsDuringFlightCount, 1));
    // Clamped as floats first: the index is then always a small whole number.
    const float arc = std::clamp(std::floor(arcs * progress), 0.0f, arcs - 1.0f);
    // Progress within the current arc: with 2 arcs, progress 0.75 gives arc 1 and local 0.5,
    // halfway between the middle of the path and the target.
    const float local = std::clamp(arcs * progress - arc, 0.0f, 1.0f);
    const Engine::Vector3 from = Engine::Vector3::Lerp(_startPosition, _targetPosition, arc / arcs);
    const Engine::Vector3 to = Engine::Vector3::Lerp(_startPosition, _targetPosition, (arc + 1.0f) / arcs);
    Engine::Vector3 position = Engine::Vector3::LerpUnclamped(from, to, local);
    if (_arcStrength > 0.0f) {
        // The factor is 0 at both ends of an arc and 1 in its middle, so neighbouring arcs meet on
        // the straight line, and all of them bow to the same side.
        const Engine::Vector3 offset = _arcOffset * (4.0f * local * (1.0f - local));
        position.x += offset.x;
        position.z += offset.z;
    }
    transform().SetPosition(position);
}

void AArtilleryShell::ExplodeAtTargetAndDestroy() {
    // Cleared first, so a later Update cannot explode the shell again.
    _isFlying = false;
    // The explosion visual spawns at the shell's own position, so the move has to come before it.
    transform().SetPosition(_targetPosition);
    DealDamageToEnemiesInRange();
    TryApplyExplosionVisual();
    TrySpawnAreaOnExplosion();
    TrySpawnObjectsOnExplosion();
    TrySpawnBotOnExplosion();
    CleanupAndDestroy();
}

void AArtilleryShell::DealDamageToEnemiesInRange() {
    // A negative or NaN radius skips the direct hits, yet the explosion effects below still run.
    if (_explosionRadius >= 0.0f) {
        // Handles first: a hit may end other objects, and each is looked at again before use.
        std::vector<Engine::Ref<ABattleObject>> hits;
        for (Engine::Collider* collider : Engine::Physics::OverlapSphere(_targetPosition, _explosionRadius)) {
            if (ABattleObject* object = collider ? collider->gameObject().GetComponent<ABattleObject>() : nullptr) {
                hits.emplace_back(object);
            }
        }
        for (const Engine::Ref<ABattleObject>& target : hits) {
            // Tested at the moment of the hit: an object listed twice through two colliders is
            // skipped the second time if the first hit killed it.
            if (!IsValidTarget(target)) {
                continue;
            }
            target->TakeDamage(Damage());
            CountHit();
            DamageEffectProcessor().ApplyEffects(target);
            HealingMainPointEffectProcessor().ApplyEffects(Damage());
            const ABattleObject* object = target.TryGet();
            // The target may be gone or dead by now; either counts as a kill and earns the extra
            // healing.
            if (!object || !object->IsAlive()) {
                HealingMainPointEffectProcessor().ApplyDoubleHealEffects(Damage());
            }
        }
    }
    // Once per shell and without a target, so it goes off even when nothing was hit. A copy:
    // the explosions read the shell's list while they may scatter further objects.
    Effects::DamageExplosionEffectProcessor explosions = DamageExplosionEffectProcessor();
    explosions.ApplyEffects(_targetPosition, OwnerTeam(), ContainerOrNull(), {});
}

void AArtilleryShell::TrySpawnAreaOnExplosion() {
    if (!_areaOnExplosionPrefab) {
        return;
    }
    auto* area =
        Engine::Instantiate(_areaOnExplosionPrefab, _targetPosition, Engine::Quaternion::identity(), ContainerOrNull());
    if (area) {
        area->SetLifeTime(_areaEffectLifeTime);
        area->SetTeam(OwnerTeam());
    }
}

void AArtilleryShell::TrySpawnObjectsOnExplosion() {
    if (_spawnObjectsOnExplosion.empty()) {
        return;
    }
    const Engine::Quaternion lying = Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f);
    for (const Engine::PrefabRef<Engine::GameObject>& object : _spawnObjectsOnExplosion) {
        if (object) {
            Engine::Instantiate(object.Get(), _targetPosition, lying, ContainerOrNull());
        }
    }
}

void AArtilleryShell::TrySpawnBotOnExplosion() {
    if (!_spawnBotOnExplosionPrefab) {
        return;
    }
    // The bot is requested over the event bus rather than created here; without a locator or a bus
    // no request goes out.
    const auto* locator = ::Features::ServiceLocator::GameSceneServiceLocator::Instance();
    const auto bus = locator ? locator->EventBus() : nullptr;
    if (bus) {
        bus->Publish(::Features::Events::GlobalEvents::SpawnBotRequestedEvent(_targetPosition,
                                                                              _spawnBotOnExplosionPrefab, OwnerTeam()));
    }
}

void AArtilleryShell::CleanupAndDestroy() {
    KillScaleSequence();
    Engine::Object::Destroy(&gameObject());
}

// Resetting the handle lets a second call do nothing, as when CleanupAndDestroy has run and
// OnDestroy follows.
void AArtilleryShell::KillScaleSequence() {
    if (_scaleSequence.IsSet()) {
        _scaleSequence.Kill(false);
        _scaleSequence = {};
    }
}

} // namespace Features::Bullets::Components
