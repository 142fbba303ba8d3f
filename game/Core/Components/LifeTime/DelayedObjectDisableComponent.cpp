/*
 * Starts a coroutine on each enable that waits `_delay` seconds, then deactivates the whole game
 * object, not just this component.
 */
#include "Core/Components/LifeTime/DelayedObjectDisableComponent.h"

#include "engine/Objects/GameObject.h"

namespace Core::Components::LifeTime {

void DelayedObjectDisableComponent::OnEnable() { StartCoroutine(DisableAfterDelay()); }

Engine::Routine DelayedObjectDisableComponent::DisableAfterDelay() {
    co_await Engine::WaitForSeconds(_delay);
    gameObject().SetActive(false);
}

} // namespace Core::Components::LifeTime
