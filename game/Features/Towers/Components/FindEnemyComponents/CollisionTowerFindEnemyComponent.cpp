/*
 * Connects a trigger volume to the range bookkeeping of the base finder: Awake subscribes one
 * enter and one exit handler to the collision handle, and OnDestroy takes the same two off. With
 * no live handle at Awake nothing is subscribed, and OnDestroy then returns early.
 */
#include "Features/Towers/Components/FindEnemyComponents/CollisionTowerFindEnemyComponent.h"

namespace Features::Towers::Components::FindEnemyComponents {

void CollisionTowerFindEnemyComponent::Awake() {
    auto* handle = _attackCollisionHandle.TryGet();
    if (!handle) {
        return;
    }
    handle->SubscribeToTriggerEnter<ABattleObject>(
        Engine::Bind(this, &CollisionTowerFindEnemyComponent::OnAttackTriggerEnterTarget));
    handle->SubscribeToTriggerExit<ABattleObject>(
        Engine::Bind(this, &CollisionTowerFindEnemyComponent::OnAttackTriggerExitTarget));
    _subscribedHandle = handle;
}

void CollisionTowerFindEnemyComponent::OnDestroy() {
    auto* handle = _subscribedHandle.TryGet();
    if (!handle) {
        return;
    }
    // No token is kept from Awake; binding the same object and method again names the handler to
    // remove.
    handle->UnsubscribeFromTriggerEnter<ABattleObject>(
        Engine::Bind(this, &CollisionTowerFindEnemyComponent::OnAttackTriggerEnterTarget));
    handle->UnsubscribeFromTriggerExit<ABattleObject>(
        Engine::Bind(this, &CollisionTowerFindEnemyComponent::OnAttackTriggerExitTarget));
    _subscribedHandle.Reset();
}

} // namespace Features::Towers::Components::FindEnemyComponents
