/*
 * Runs a bot's attack cooldown and passes its current targets on to the concrete attack.
 * AttackAllTargets reaches the target finder through the owner, draws the next cooldown and hands
 * over the finder's own list, while Update counts the time down. Derived attacks schedule their
 * hits with SubscribeLandingOnce or StartDelayedLanding. Initialize has to come first: without an
 * owner the target and animation lookups come back empty and no attack starts.
 */
#include "Features/Bots/AttackComponents/ABotAttackComponent.h"

#include <algorithm>

#include "Features/Bots/MainComponents/ABot.h"
#include "Features/Bots/VisualComponents/ABotAnimationsComponent.h"
#include "engine/Injection/ThrowIfNull.h"
#include "engine/Math/Random.h"
#include "engine/Time/Time.h"

namespace Features::Bots::AttackComponents {

namespace {

constexpr float kLowestCooldownFrom = 0.1f;
constexpr float kLowestCooldownTo = 0.2f;
constexpr float kLowestLandingDelay = 0.1f;

} // namespace

void ABotAttackComponent::Initialize(MainComponents::ABot* owner) {
    _owner = Engine::ThrowIfNull(owner, "owner");
}

// Does not test the cooldown itself, so the caller has to ask IsReadyToAttack first.
void ABotAttackComponent::AttackAllTargets() {
    const MainComponents::ABot* owner = _owner.TryGet();
    const auto* finder = owner ? owner->FindTargetComponent().TryGet() : nullptr;
    // Leaving before the draw keeps the timer untouched, so a bot without targets stays ready.
    if (finder == nullptr || !finder->AnyTarget()) {
        return;
    }
    // Both ends are raised to their floors separately: a template range of 0.05 to 0.15 draws from
    // 0.1 to 0.2.
    _cooldownTimer = Engine::Random::Range(std::max(kLowestCooldownFrom, _initialAttackCooldownFrom),
                                           std::max(kLowestCooldownTo, _initialAttackCooldownTo));
    AttackAllTargetsInternal(finder->CurrentTargets());
}

void ABotAttackComponent::Update() {
    if (_cooldownTimer > 0.0f) {
        _cooldownTimer -= Engine::Time::deltaTime();
    }
}

void ABotAttackComponent::OnDestroy() {
    if (_attackCoroutine.IsSet()) {
        StopCoroutine(_attackCoroutine);
        _attackCoroutine = {};
    }
    // The handlers may be bound to this component, so they must not stay subscribed after it is
    // gone.
    UnsubscribeLandings();
}

// By index: a strike may change the list it walks.
void ABotAttackComponent::AttackAllTargetsInternal(const TargetList& targets) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // A copy, so the reference stays on this target if the strike shifts the list.
        const Engine::Ref<Shared::ABattleObject> target = targets[i];
        if (const Shared::ABattleObject* object = target.TryGet(); object && object->IsAlive()) {
            AttackInternal(target);
        }
    }
}

const ABotAttackComponent::TargetList& ABotAttackComponent::LiveTargets() const {
    // Static, because the function returns a reference that must outlive the call.
    static const TargetList none;
    const MainComponents::ABot* owner = _owner.TryGet();
    const auto* finder = owner ? owner->FindTargetComponent().TryGet() : nullptr;
    return finder ? finder->CurrentTargets() : none;
}

Engine::Ref<Shared::ABattleObject> ABotAttackComponent::FirstTarget() const {
    const TargetList& targets = LiveTargets();
    return targets.empty() ? Engine::Ref<Shared::ABattleObject>() : targets.front();
}

VisualComponents::ABotAnimationsComponent* ABotAttackComponent::OwnerAnimations() const {
    const MainComponents::ABot* owner = _owner.TryGet();
    return owner ? owner->AnimationsComponent().TryGet() : nullptr;
}

void ABotAttackComponent::SubscribeLandingOnce(const Landing& landing) {
    VisualComponents::ABotAnimationsComponent* animations = OwnerAnimations();
    if (animations == nullptr) {
        return;
    }
    const Engine::Ref<VisualComponents::ABotAnimationsComponent> ref(animations);
    for (const Subscription& subscription : _subscriptions) {
        // Both parts must match: a different handler, or the same handler on another animations
        // component, gets its own subscription.
        if (subscription.animations == ref && subscription.landing == landing) {
            return;
        }
    }
    animations->SubscribeToAttackAnimatorEvent(landing);
    _subscriptions.push_back({ref, landing});
}

void ABotAttackComponent::UnsubscribeLandings() {
    for (const Subscription& subscription : _subscriptions) {
        // A component that no longer exists has nothing to unsubscribe from, but its record is
        // still cleared below.
        if (auto* animations = subscription.animations.TryGet()) {
            animations->UnsubscribeFromAttackAnimatorEvent(subscription.landing);
        }
    }
    _subscriptions.clear();
}

void ABotAttackComponent::StartDelayedLanding(float seconds, Landing landing) {
    // A delay of 0.02 is raised to 0.1. Assigning the handle replaces the previous one without
    // stopping that routine.
    _attackCoroutine = StartCoroutine(LandAfter(std::max(kLowestLandingDelay, seconds), std::move(landing)));
}

Engine::Routine ABotAttackComponent::LandAfter(float seconds, Landing landing) {
    co_await Engine::WaitForSeconds{seconds};
    landing();
}

} // namespace Features::Bots::AttackComponents
