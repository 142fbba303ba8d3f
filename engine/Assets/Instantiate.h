#pragma once
// Instantiate: a new tree of game objects from a prefab, or a deep copy of a live object.
//
// The copy is made inside a ConstructionScope: every object and component of the copy exists
// and has its fields before any Awake/OnEnable of it runs, and those run, in creation order,
// before the call returns. When the caller has a ConstructionScope of its own open (the
// dependency container injects a copy that way), they run only when that outer scope closes,
// so that the caller can reach every component of the copy first.
//
// The root of a copy is named like its template with "(Clone)" appended; its children keep
// their names. A root copy with no parent becomes a root of the active scene.
#include "engine/Assets/Prefab.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/GameObject.h"

#include <type_traits>

namespace Engine {

/// A copy of the prefab under `parent`, keeping the template root's local position, rotation
/// and scale.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
/// A copy of the prefab at a world position and rotation, under `parent` (scale from the template).
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
/// A deep copy of a live object (see ObjectCloner): under a parent it keeps the original's
/// local placement, without one the original's world placement.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

namespace Detail {
[[noreturn]] void ThrowMissingRootComponent(const Prefab& prefab, const std::type_info& type);
/// The root's T; destroys the copy and throws InvalidOperationError when it has none.
template <typename T> T* RootComponent(GameObject& root, const Prefab& prefab) {
    if (T* found = root.GetComponent<T>()) {
        return found;
    }
    Object::Destroy(&root);
    ThrowMissingRootComponent(prefab, typeid(T));
}
} // namespace Detail

/// The T on the root of a new copy of the prefab.
template <typename T> T* Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
    return Detail::RootComponent<T>(*Instantiate(prefab, parent), prefab);
}
template <typename T>
T* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    return Detail::RootComponent<T>(*Instantiate(prefab, position, rotation, parent), prefab);
}
/// The T on the root of a new copy; throws MissingReferenceError when the reference is absent.
template <typename T> T* Instantiate(const PrefabRef<T>& prefab, Transform* parent = nullptr) {
    return Instantiate<T>(prefab.Get(), parent);
}
template <typename T>
T* Instantiate(const PrefabRef<T>& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    return Instantiate<T>(prefab.Get(), position, rotation, parent);
}
/// Copies the component's whole object; gives the copy's counterpart of the component.
template <typename T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Transform* parent = nullptr) {
    const auto siblings = original.gameObject().template GetComponents<T>();
    std::size_t index = 0;
    while (index < siblings.size() && siblings[index] != &original) {
        ++index;
    }
    return Instantiate(original.gameObject(), parent)->template GetComponents<T>().at(index);
}

} // namespace Engine
