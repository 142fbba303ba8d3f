#pragma once
#include "engine/Objects/GameObject.h"

namespace Core::Extensions::SceneObjectExtensions {

/// Activates or deactivates the object when it exists.
inline void SetActiveSafe(const Engine::Ref<Engine::GameObject>& object, bool value) {
    if (object) {
        object->SetActive(value);
    }
}

/// Sets the layer of the object and of all its descendants.
void SetLayerRecursively(Engine::GameObject& object, int layer);

} // namespace Core::Extensions::SceneObjectExtensions
