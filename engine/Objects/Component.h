/*
 * Gives the parts attached to a game object a common base whose lookups run on that owner. The
 * template bodies are in GameObject.h, so code that calls GetComponent<T> must include that
 * header.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Objects/Object.h"

namespace Engine {

class GameObject;
class Transform;

/// Attached to exactly one game object for its whole life.
class Component : public Object {
public:
    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    // Null until GameObject::Attach sets it after construction, so a derived constructor cannot
    // use the accessors above.
    GameObject* _gameObject = nullptr;
};

} // namespace Engine
