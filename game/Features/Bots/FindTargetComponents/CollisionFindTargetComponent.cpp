#include "Features/Bots/FindTargetComponents/CollisionFindTargetComponent.h"

#include <algorithm>

namespace Features::Bots::FindTargetComponents {

using Shared::ABattleObject;
using Self = CollisionFindTargetComponent;

void CollisionFindTargetComponent::Awake() {
    Subscribe();
}

void CollisionFindTargetComponent::OnDestroy() {
    Unsubscribe();
}

void CollisionFindTargetComponent::SetCollisionHandles(Engine::Ref<Relay> attack, Engine::Ref<Relay> anger) {
    const bool wasSubscribed = _subscribed;
    Unsubscribe();
    _attackCollisionHandle = attack;
    _angerCollisionHandle = anger;
    if (wasSubscribed) {
        Subscribe();
    }
}

void CollisionFindTargetComponent::OnAttackTriggerEnterTarget(ABattleObject& target) {
    Enter(AttackList(), target);
}

void CollisionFindTargetComponent::OnAttackTriggerExitTarget(ABattleObject& target) {
    const Engine::Ref<ABattleObject> handle(&target);
    if (handle == Owner()) {
        return;
    }
    TargetList& attack = AttackList();
    attack.erase(std::remove(attack.begin(), attack.end(), handle), attack.end());
    DropCurrentTarget(handle);
}

void CollisionFindTargetComponent::OnAngerTriggerEnterTarget(ABattleObject& target) {
    Enter(AngerList(), target);
}

void CollisionFindTargetComponent::OnAngerTriggerExitTarget(ABattleObject& target) {
    const Engine::Ref<ABattleObject> handle(&target);
    if (handle == Owner()) {
        return;
    }
    TargetList& anger = AngerList();
    anger.erase(std::remove(anger.begin(), anger.end(), handle), anger.end());
}

void CollisionFindTargetComponent::Enter(TargetList& list, ABattleObject& target) {
    const Engine::Ref<ABattleObject> handle(&target);
    // Liveness is not tested here: dead entries are cleaned before every selection.
    if (IsSameTarget(handle) || IsOwnTeam(target) || std::find(list.begin(), list.end(), handle) != list.end()) {
        return;
    }
    list.push_back(handle);
}

void CollisionFindTargetComponent::Subscribe() {
    _subscribed = true;
    if (Relay* attack = _attackCollisionHandle.TryGet()) {
        attack->SubscribeToTriggerEnter<ABattleObject>(Engine::Bind(this, &Self::OnAttackTriggerEnterTarget));
        attack->SubscribeToTriggerExit<ABattleObject>(Engine::Bind(this, &Self::OnAttackTriggerExitTarget));
    }
    if (Relay* anger = _angerCollisionHandle.TryGet()) {
        anger->SubscribeToTriggerEnter<ABattleObject>(Engine::Bind(this, &Self::OnAngerTriggerEnterTarget));
        anger->SubscribeToTriggerExit<ABattleObject>(Engine::Bind(this, &Self::OnAngerTriggerExitTarget));
    }
}

void CollisionFindTargetComponent::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    if (Relay* attack = _attackCollisionHandle.TryGet()) {
        attack->UnsubscribeFromTriggerEnter<ABattleObject>(Engine::Bind(this, &Self::OnAttackTriggerEnterTarget));
        attack->UnsubscribeFromTriggerExit<ABattleObject>(Engine::Bind(this, &Self::OnAttackTriggerExitTarget));
    }
    if (Relay* anger = _angerCollisionHandle.TryGet()) {
        anger->UnsubscribeFromTriggerEnter<ABattleObject>(Engine::Bind(this, &Self::OnAngerTriggerEnterTarget));
        anger->UnsubscribeFromTriggerExit<ABattleObject>(Engine::Bind(this, &Self::OnAngerTriggerExitTarget));
    }
}

} // namespace Features::Bots::FindTargetComponents
