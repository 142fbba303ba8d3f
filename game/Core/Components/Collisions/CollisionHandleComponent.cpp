/*
 * Solid contacts go straight to the typed handler maps with no record kept, and are dropped while
 * disabled; trigger contacts still open are closed on disable.
 */
#include "Core/Components/Collisions/CollisionHandleComponent.h"

#include "engine/Physics/Collision.h"

namespace Core::Components::Collisions {

void CollisionHandleComponent::OnCollisionEnter(Engine::Collision& collision) {
    if (IsEnabled()) {
        _collisionEnterHandlers.Dispatch(collision.gameObject());
    }
}

void CollisionHandleComponent::OnCollisionExit(Engine::Collision& collision) {
    if (IsEnabled()) {
        _collisionExitHandlers.Dispatch(collision.gameObject());
    }
}

void CollisionHandleComponent::OnDisable() {
    ExitAllIgnoringFailures();
}

} // namespace Core::Components::Collisions
