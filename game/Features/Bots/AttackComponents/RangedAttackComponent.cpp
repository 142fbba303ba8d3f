/*
 * Turns an attack order into bullets in two stages. The first stage plays the attack animation and
 * sets up a landing callback, and the second runs when that callback fires and sends bullets
 * through FireAt. The targets handed over with the order are ignored: the callbacks ask for the
 * current targets when they land, so a target that appears or dies in between is taken into
 * account. Every shot ends in FireAt, which checks all it depends on before it spawns anything.
 */
#include "Features/Bots/AttackComponents/RangedAttackComponent.h"

#include <algorithm>
#include <limits>

#include "Features/Bots/MainComponents/ABot.h"
#include "Features/Bots/VisualComponents/ABotAnimationsComponent.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Quaternion.h"

namespace Features::Bots::AttackComponents {

namespace {

// Lower bound for the damage and speed given to a bullet, so a template value of zero or below
// still makes a bullet that moves and hurts.
constexpr float kLowestValue = 0.1f;

} // namespace

// Replaces every authored value at once. A setting added to the component needs a line here and
// one in Describe, or bots built in code and bots from content will differ.
void RangedAttackComponent::Configure(const Settings& settings) {
    _bulletPrefab = settings.bulletPrefab;
    _bulletSpawnPoint = settings.bulletSpawnPoint;
    _damage = settings.damage;
    _attackPerformByTime = settings.attackPerformByTime;
    _attackPerformingCooldown = settings.attackPerformingCooldown;
    _shotEffectPrefab = settings.shotEffectPrefab;
    _shootHorizontally = settings.shootHorizontally;
    _targetHeightOffset = settings.targetHeightOffset;
    _bulletSpeed = settings.bulletSpeed;
}

void RangedAttackComponent::Describe(Engine::FieldList<RangedAttackComponent>& fields) {
    fields.Inherit<ABotAttackComponent>()
        .Field("_bulletPrefab", &RangedAttackComponent::_bulletPrefab)
        .Field("_bulletSpawnPoint", &RangedAttackComponent::_bulletSpawnPoint)
        .Field("_damage", &RangedAttackComponent::_damage)
        .Field("_attackPerformByTime", &RangedAttackComponent::_attackPerformByTime)
        .Field("_attackPerformingCooldown", &RangedAttackComponent::_attackPerformingCooldown)
        .Field("_shotEffectPrefab", &RangedAttackComponent::_shotEffectPrefab)
        .Field("_shootHorizontally", &RangedAttackComponent::_shootHorizontally)
        .Field("_targetHeightOffset", &RangedAttackComponent::_targetHeightOffset)
        .Field("_bulletSpeed", &RangedAttackComponent::_bulletSpeed);
}

void RangedAttackComponent::AttackAllTargetsInternal(const TargetList&) {
    // Only the landing differs between the two attack forms: this one fires at the whole live
    // list, the single form at its first entry.
    Attack(Engine::Bind(this, &RangedAttackComponent::LandOnAllTargets));
}

void RangedAttackComponent::AttackInternal(const Engine::Ref<Shared::ABattleObject>&) {
    Attack(Engine::Bind(this, &RangedAttackComponent::OnAttackPerformed));
}

void RangedAttackComponent::Attack(const Landing& landing) {
    if (auto* animations = OwnerAnimations()) {
        // Subscribed before the animation starts, so that an attack event raised right at the
        // start still finds its listener.
        SubscribeLandingOnce(landing);
        animations->PlayAttackAnimation();
    }
    // Independent of the animation branch: a bot without an animations component can land its
    // attack only through this delay.
    if (_attackPerformByTime) {
        StartDelayedLanding(_attackPerformingCooldown, landing);
    }
}

// By index over the live list, each entry held while its bullet is made.
void RangedAttackComponent::LandOnAllTargets() {
    const TargetList& targets = LiveTargets();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        FireAt(Engine::Ref<Shared::ABattleObject>(targets[i]));
    }
}

void RangedAttackComponent::OnAttackPerformed() {
    FireAt(FirstTarget());
}

void RangedAttackComponent::FireAt(const Engine::Ref<Shared::ABattleObject>& target) {
    const Shared::ABattleObject* object = target.TryGet();
    MainComponents::ABot* owner = Owner().TryGet();
    const Engine::Transform* spawnPoint = _bulletSpawnPoint.TryGet();
    // One missing piece cancels the whole shot, the shot effect included. The target is checked
    // here because it may have died since the attack began.
    if (object == nullptr || !object->IsAlive() || owner == nullptr || spawnPoint == nullptr || !_bulletPrefab) {
        return;
    }
    const Engine::Vector3 origin = spawnPoint->position();
    // With the spawn point at (0, 1, 0), a target at (3, 0, 4) and an offset of 0.5, the aim point
    // is (3, 0.5, 4) and the direction (3, -0.5, 4), or (3, 0, 4) when shooting horizontally.
    const Engine::Vector3 aimPoint = object->Position() + Engine::Vector3::up() * _targetHeightOffset;
    Engine::Vector3 direction = aimPoint - origin;
    if (_shootHorizontally) {
        direction.y = 0.0f;
    }
    // No positive float is smaller than denorm_min, so this holds only for a squared length of
    // zero. Flattening can cause that too, when the target is straight above or below the spawn
    // point. A zero vector gives LookRotation nothing to look along.
    if (direction.sqrMagnitude() < std::numeric_limits<float>::denorm_min()) {
        direction = owner->transform().forward();
    }
    const Engine::Quaternion rotation = Engine::Quaternion::LookRotation(direction, Engine::Vector3::up());
    Engine::Transform* container = owner->BulletsContainer().TryGet();
    auto* bullet = Engine::Instantiate(_bulletPrefab, origin, rotation, container);
    if (bullet != nullptr) {
        // The direction goes in with its full length, not normalized. A damage of 0 becomes 0.1
        // here, while 5 stays 5.
        bullet->Initialize(std::max(kLowestValue, _damage), direction, owner->Team(), std::max(kLowestValue, _bulletSpeed),
                           container);
    }
    // Spawned without a parent, so unlike the bullet it does not go under the bullets container.
    if (_shotEffectPrefab) {
        Engine::Instantiate(_shotEffectPrefab.Get(), origin, rotation);
    }
}

} // namespace Features::Bots::AttackComponents
