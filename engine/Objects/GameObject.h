#pragma once
// GameObject: a named node of a scene with exactly one Transform and an ordered list of
// components. Created only through GameObject::Create (or instantiation of a template).
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Component.h"
#include "engine/Objects/Object.h"
#include "engine/Objects/Ref.h"
#include "engine/Scenes/Scene.h"

namespace Engine {

class Transform;
class RectTransform;

class GameObject final : public Object {
public:
    /// An empty active object under `parent` (a root of the active scene when null).
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    /// The same with a RectTransform, for UI elements.
    static GameObject* CreateUI(const std::string& name, Transform* parent = nullptr);
    /// The first active object with exactly this name, in creation order; nullptr when none.
    static GameObject* Find(const std::string& name);

    Transform& transform() const { return *_transform; }
    Scene scene() const { return Scene(_sceneHandle); }

    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    std::int32_t layer() const { return _layer; }
    /// Layers are 0..31; another value is refused with a warning.
    void SetLayer(std::int32_t layer);

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Deactivation calls OnDisable on the subtree's enabled behaviours and stops their routines
    /// at once; activation wakes and enables them.
    void SetActive(bool active);

    /// Attaches a new component; Awake and OnEnable run at once when the object is active.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    /// First component of type T (a class, a base class or an interface), in component order.
    template <typename T>
    T* GetComponent() const {
        for (Component* component : _components) {
            if (auto* match = dynamic_cast<T*>(component)) {
                return match;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (Component* component : _components) {
            if (auto* match = dynamic_cast<T*>(component)) {
                found.push_back(match);
            }
        }
        return found;
    }
    /// Calls visit(T&) for each component of type T, in component order, without building a
    /// list. Components attached during the walk wait for the next one.
    template <typename T, typename F>
    void ForEachComponent(F&& visit) const {
        const std::size_t count = _components.size();
        for (std::size_t i = 0; i < count && i < _components.size(); ++i) {
            if (auto* match = dynamic_cast<T*>(_components[i])) {
                visit(*match);
            }
        }
    }
    /// Depth-first pre-order, this object first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object, then its parents up to the root.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<Component*>& components() const { return _components; }
    /// Changes whenever a component is attached or detached: systems keep what they found
    /// among the components until it changes.
    std::uint32_t componentsVersion() const { return _componentsVersion; }

private:
    friend class Runtime;
    friend class Transform;
    friend class SceneRegistry;
    GameObject() = default;
    static GameObject* CreateWith(const std::string& name, Transform* parent, bool rect);
    void Attach(std::unique_ptr<Component> component);
    void Detach(Component* component);
    void PropagateActive(bool parentActive);
    template <typename F>
    void VisitSubtree(bool includeInactive, F&& visit) const;

    Transform* _transform = nullptr;
    std::vector<Component*> _components;
    std::string _tag = "Untagged";
    std::int32_t _layer = 0;
    std::int32_t _sceneHandle = 0;
    std::uint32_t _componentsVersion = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
};

} // namespace Engine

#include "engine/Objects/Transform.h"

namespace Engine {

template <typename F>
void GameObject::VisitSubtree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !_activeInHierarchy) {
        return;
    }
    if (!visit(*this)) {
        return;
    }
    for (std::size_t i = 0; i < _transform->childCount(); ++i) {
        _transform->GetChild(i)->gameObject().VisitSubtree(includeInactive, visit);
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](const GameObject& object) {
        if (!found) {
            found = object.GetComponent<T>();
        }
        return found == nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitSubtree(includeInactive, [&](const GameObject& object) {
        for (T* match : object.GetComponents<T>()) {
            found.push_back(match);
        }
        return true;
    });
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* node = _transform; node; node = node->parent()) {
        const GameObject& object = node->gameObject();
        if (!includeInactive && !object.activeInHierarchy()) {
            continue;
        }
        if (T* match = object.GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

} // namespace Engine
