/*
 * Deactivates objects looked up by name in two passes, Awake and then Start, while its own object
 * is kept across scene loads.
 */
#include "Core/Components/LifeTime/DisableOnStartComponent.h"

#include <utility>

#include "engine/Objects/GameObject.h"
#include "engine/Scenes/SceneManager.h"

namespace Core::Components::LifeTime {

void DisableOnStartComponent::Awake() {
    Engine::SceneManager::DontDestroyOnLoad(gameObject());
    DisableObjects(_objectsToDisableOnAwake);
}

void DisableOnStartComponent::Start() { DisableObjects(_objectsToDisableOnStart); }

// Replaces both lists and hides nothing itself, so a list set after its pass has run has no effect
// on that pass.
void DisableOnStartComponent::SetObjectsToDisable(std::vector<std::string> onAwake, std::vector<std::string> onStart) {
    _objectsToDisableOnAwake = std::move(onAwake);
    _objectsToDisableOnStart = std::move(onStart);
}

void DisableOnStartComponent::DisableObjects(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (Engine::GameObject* found = Engine::GameObject::Find(name)) {
            found->SetActive(false);
        }
    }
}

} // namespace Core::Components::LifeTime
