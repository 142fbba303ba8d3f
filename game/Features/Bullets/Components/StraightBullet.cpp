/*
 * Moves, scales and spins a projectile each frame and resolves its contacts with living enemies. A
 * contact deals damage and effects, then the bullet flies on, bounces to another enemy, or
 * explodes, splits and is destroyed. The hit count picks between these outcomes, and the list of
 * hit objects keeps a bounce from choosing a living enemy twice. An ended flag, set by shrinking
 * away or by the last hit, closes the contact path while the object waits for removal. Split
 * bullets pass through the same Initialize as fired ones and differ by their depth.
 */
#include "Features/Bullets/Components/StraightBullet.h"

#include "Core/Services/Utils/RandomOption.h"
#include "Features/Bullets/Components/TargetPrediction.h"
#include "Features/Towers/Components/AttackComponents/TowerShotCounters.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Mathf.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Random.h"
#include "engine/Objects/GameObject.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Time/Time.h"

#include <algorithm>
#include <cmath>

namespace Features::Bullets::Components {

namespace {

// Scale on x or z below which a shrinking bullet ends; y is not tested.
constexpr float kMinScale = 0.01f;
// Degrees a split bullet may stray to either side of its even slot.
constexpr float kSplitAngleJitter = 15.0f;

// Gives the zero vector for a length that is NaN, infinite or too small to divide by, so callers
// must accept a direction of no length.
Engine::Vector3 Normalized(Engine::Vector3 v) {
    const float length = v.magnitude();
    return (std::isfinite(length) && length > Engine::Vector3::kEpsilon) ? v / length : Engine::Vector3::zero();
}

float FiniteOrZero(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

Bots::Shared::ABattleObject* BattleObjectOf(Engine::Collider* collider) {
    return collider ? collider->gameObject().GetComponent<Bots::Shared::ABattleObject>() : nullptr;
}

} // namespace

void StraightBullet::Describe(Engine::FieldList<StraightBullet>& fields) {
    fields.Inherit<ABullet>()
        .Field("_rotationSpeed", &StraightBullet::_rotationSpeed)
        .Field("_changeBulletSizeSpeed", &StraightBullet::_changeBulletSizeSpeed)
        .Field("_hitsCountToDestroy", &StraightBullet::_hitsCountToDestroy)
        .Field("_ricochetOnHit", &StraightBullet::_ricochetOnHit)
        .Field("_invulnerable", &StraightBullet::_invulnerable)
        .Field("_explosionVisualPrefabs", &StraightBullet::_explosionVisualPrefabs)
        .Field("_explosionDamageRadius", &StraightBullet::_explosionDamageRadius)
        .Field("_newBulletsOnDestroy", &StraightBullet::_newBulletsOnDestroy)
        .Field("_newBulletPrefab", &StraightBullet::_newBulletPrefab)
        .Field("_newBulletsCount", &StraightBullet::_newBulletsCount)
        .Field("_newBulletSpeedFrom", &StraightBullet::_newBulletSpeedFrom)
        .Field("_newBulletSpeedTo", &StraightBullet::_newBulletSpeedTo)
        .Field("_speed", &StraightBullet::_speed);
}

void StraightBullet::Configure(const Settings& settings) {
    _rotationSpeed = settings.rotationSpeed;
    _changeBulletSizeSpeed = settings.changeBulletSizeSpeed;
    _hitsCountToDestroy = settings.hitsCountToDestroy;
    _ricochetOnHit = settings.ricochetOnHit;
    _invulnerable = settings.invulnerable;
    _explosionVisualPrefabs = settings.explosionVisualPrefabs;
    _explosionDamageRadius = settings.explosionDamageRadius;
    _newBulletsOnDestroy = settings.newBulletsOnDestroy;
    _newBulletPrefab = settings.newBulletPrefab;
    _newBulletsCount = settings.newBulletsCount;
    _newBulletSpeedFrom = settings.newBulletSpeedFrom;
    _newBulletSpeedTo = settings.newBulletSpeedTo;
}

void StraightBullet::Initialize(float damage, Engine::Vector3 direction, Bots::Shared::Team ownerTeam, float speed,
                                Engine::Transform* bulletsContainer) {
    ABullet::Initialize(damage, ownerTeam, Normalized(direction), bulletsContainer);
    _speed = FiniteOrZero(speed);
    _rotationDirection = Core::Services::Utils::RandomOption::RandomPlusMinusOne();
    Engine::Object::Destroy(&gameObject(), LIFE_TIME);
    _hitedTargets.clear();
}

// With a rate of 0, which a non-finite rate also becomes, the target is stored but Move never
// steers towards it.
void StraightBullet::SetTarget(const Engine::Ref<ABattleObject>& target, float followTargetRate) {
    _target = target;
    _followTargetRate = FiniteOrZero(followTargetRate);
}

// The visuals are created as children of the container; without a container none are shown.
void StraightBullet::ApplyEffectOnBullet() {
    Engine::Transform* container = VisualEffectOnBulletContainer().TryGet();
    if (!container) {
        return;
    }
    for (const auto& effect : DamageEffectProcessor().EffectsView()) {
        const Engine::PrefabRef<Engine::GameObject>& visual = effect->VisualEffectOnBulletPrefab();
        if (visual) {
            Engine::Instantiate(visual.Get(), container);
        }
    }
}

void StraightBullet::Update() {
    const float deltaTime = Engine::Time::deltaTime();
    Move(deltaTime);
    ChangeSize(deltaTime);
    Spin(deltaTime);
}

void StraightBullet::Move(float deltaTime) {
    const ABattleObject* target = _target.TryGet();
    // Once the target is gone or dead the bullet keeps its last direction and flies on straight.
    if (target && target->IsAlive() && _followTargetRate > 0.0f) {
        const Engine::Vector3 toTarget = Normalized(target->transform().position() - transform().position());
        // The share of the turn made this frame, equal to half the rate times deltaTime: rate 2 at
        // 0.02 s gives 2 * 90 * 0.02 / 180 = 0.02, or 2% of the remaining angle. The turn comes
        // before the step below, so the new direction already counts in this frame.
        const float t = _followTargetRate * 90.0f * deltaTime / 180.0f;
        SetDirection(Engine::Vector3::Slerp(Direction(), toTarget, t));
        Face(Direction());
    }
    transform().SetPosition(transform().position() + Direction() * (_speed * deltaTime));
}

// Adds the same amount to all three axes, so a negative speed shrinks the bullet: from scale 1 at
// -0.5 per second it ends after about 2 seconds. This ending skips EndByHits, so there is no
// explosion and no split.
void StraightBullet::ChangeSize(float deltaTime) {
    if (_changeBulletSizeSpeed == 0.0f || _ended) {
        return;
    }
    const Engine::Vector3 scale =
        transform().localScale() + Engine::Vector3::one() * (_changeBulletSizeSpeed * deltaTime);
    transform().SetLocalScale(scale);
    if (scale.x < kMinScale || scale.z < kMinScale) {
        _ended = true;
        Engine::Object::Destroy(&gameObject());
    }
}

void StraightBullet::Spin(float deltaTime) {
    // A rate of 0 or below means no spin; the sign drawn in Initialize picks the side it turns to.
    if (_rotationSpeed > 0.0f) {
        transform().Rotate(Engine::Vector3::up(), deltaTime * _rotationSpeed * static_cast<float>(_rotationDirection),
                           Engine::Space::Self);
    }
}

void StraightBullet::OnTriggerEnter(Engine::Collider& other) {
    if (_ended) {
        return;
    }
    // Contacts with scenery, the owner's team and the dead stop here, so they use up none of the
    // bullet's hits.
    Engine::Ref<ABattleObject> target = BattleObjectOf(&other);
    if (!target || target->Team() == OwnerTeam() || !target->IsAlive()) {
        return;
    }
    Hit(target);
}

void StraightBullet::Hit(const Engine::Ref<ABattleObject>& target) {
    ++_hitsCount;
    // Recorded before Ricochet runs, so that the search cannot pick the enemy just hit.
    _hitedTargets.push_back(target);
    target->TakeDamage(Damage());
    CountHit();
    ApplyEffects(target, transform().position(), Damage());
    TryApplyImpactVisual();
    // With _hitsCountToDestroy at 3, hits 1 and 2 ricochet, or pierce when _ricochetOnHit is off,
    // and hit 3 ends the bullet. An invulnerable bullet passes through on hit 3 and later, without
    // further ricochets.
    if (_ricochetOnHit && _hitsCount < _hitsCountToDestroy) {
        Ricochet();
    } else if (_hitsCount >= _hitsCountToDestroy && !_invulnerable) {
        EndByHits();
    }
}

void StraightBullet::Ricochet() {
    Engine::Vector3 direction;
    if (Engine::Ref<ABattleObject> next = FindNearestRicochetTarget()) {
        direction = Normalized(CalculateTargetPosition(next) - transform().position());
    } else {
        // With no enemy left to choose, the bullet leaves at a random angle in the horizontal
        // plane.
        const float angle = Engine::Random::Range(0.0f, 360.0f) * Engine::Mathf::Deg2Rad;
        direction = Engine::Vector3(std::cos(angle), 0.0f, std::sin(angle));
    }
    SetDirection(direction);
    Face(Direction());
}

// Returns the closest living enemy not hit before, or an unset reference. With two enemies in
// range, the first ricochet goes from one to the other and the next finds nothing.
Engine::Ref<Bots::Shared::ABattleObject> StraightBullet::FindNearestRicochetTarget() {
    // Drops destroyed and dead entries first, so the list compared below holds living objects.
    std::erase_if(_hitedTargets, [](const Engine::Ref<ABattleObject>& hit) { return !hit || !hit->IsAlive(); });
    const Engine::Vector3 position = transform().position();
    Engine::Ref<ABattleObject> nearest;
    float nearestDistance = 0.0f;
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(position, RICOCHET_SEARCH_RADIUS)) {
        ABattleObject* candidate = BattleObjectOf(collider);
        if (!candidate || !candidate->IsAlive() || candidate->Team() == OwnerTeam() ||
            std::find(_hitedTargets.begin(), _hitedTargets.end(), Engine::Ref<ABattleObject>(candidate)) !=
                _hitedTargets.end()) {
            continue;
        }
        const float distance = Engine::Vector3::Distance(position, candidate->Position());
        if (!nearest || distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Engine::Vector3 StraightBullet::CalculateTargetPosition(const Engine::Ref<ABattleObject>& target) const {
    const ABattleObject* object = target.TryGet();
    if (!object) {
        return transform().position();
    }
    return TargetPrediction::AimPosition(*object, transform().position(), _speed, true);
}

void StraightBullet::EndByHits() {
    _ended = true;
    TryApplyExplosionDamage();
    TryUseParticleSystems(_explosionVisualPrefabs);
    Split();
    Engine::Object::Destroy(&gameObject());
}

void StraightBullet::TryApplyExplosionDamage() {
    // Written as a negation so that a NaN radius is also turned away.
    if (!(_explosionDamageRadius > 0.0f)) {
        return;
    }
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(transform().position(), _explosionDamageRadius)) {
        ABattleObject* object = BattleObjectOf(collider);
        if (object && object->IsAlive() && object->Team() != OwnerTeam()) {
            // Full damage at any distance within the radius. It goes straight to TakeDamage, so it
            // neither raises the hit count nor applies effects.
            object->TakeDamage(Damage());
        }
    }
}

void StraightBullet::Split() {
    // Depths 0 and 1 may split; a bullet at depth 2 just ends.
    if (!_newBulletsOnDestroy || !_newBulletPrefab || _newBulletsCount <= 0 || _splitDepth >= MAX_SPLIT_DEPTH) {
        return;
    }
    const Engine::Vector3 position = transform().position();
    for (int i = 0; i < _newBulletsCount; ++i) {
        // Four bullets start from 0, 90, 180 and 270 degrees, each moved by up to 15 degrees.
        const float degrees = 360.0f / static_cast<float>(_newBulletsCount) * static_cast<float>(i) +
                              Engine::Random::Range(-kSplitAngleJitter, kSplitAngleJitter);
        const float radians = degrees * Engine::Mathf::Deg2Rad;
        CreateBullet(Engine::Vector3(std::cos(radians), 0.0f, std::sin(radians)), position);
    }
}

void StraightBullet::CreateBullet(Engine::Vector3 direction, Engine::Vector3 position) {
    const Engine::Quaternion rotation = Engine::Quaternion::LookRotation(direction);
    StraightBullet* bullet = Engine::Instantiate(_newBulletPrefab, position, rotation, ContainerOrNull());
    if (!bullet) {
        return;
    }
    // Each split bullet carries the parent's full damage, not a share of it.
    bullet->Initialize(Damage(), direction, OwnerTeam(), Engine::Random::Range(_newBulletSpeedFrom, _newBulletSpeedTo),
                       ContainerOrNull());
    // Needed for the depth limit: a new bullet starts at 0 and would otherwise split like a fired
    // one.
    bullet->_splitDepth = _splitDepth + 1;
    if (IsTowerShot()) {
        bullet->MarkAsTowerShot(IsCriticalShot());
        // Each split bullet of a tower counts as a shot of its own.
        Towers::Components::AttackComponents::TowerShotCounters::Current().CountShot();
    }
}

void StraightBullet::Face(Engine::Vector3 direction) {
    // A zero direction has no heading, so the bullet keeps its present rotation.
    if (direction.sqrMagnitude() > 0.0f) {
        transform().SetRotation(Engine::Quaternion::LookRotation(direction));
    }
}

} // namespace Features::Bullets::Components
