/*
 * Builds game objects and carries active-state changes down the transform tree. Creation registers
 * the object, tells the runtime, attaches a transform and links it under the parent or among the
 * scene's roots. SetActive changes the object's own flag; PropagateActive combines it with the
 * parent's state and tells the runtime only where the combined value changes.
 */
#include "engine/Objects/GameObject.h"

#include <algorithm>

#include "engine/Objects/RectTransform.h"
#include "engine/Platform/Log.h"
#include "engine/Runtime/Runtime.h"

namespace Engine {

GameObject* GameObject::Create(const std::string& name, Transform* parent) { return CreateWith(name, parent, false); }

GameObject* GameObject::CreateUI(const std::string& name, Transform* parent) { return CreateWith(name, parent, true); }

GameObject* GameObject::CreateWith(const std::string& name, Transform* parent, bool rect) {
    Runtime& runtime = Runtime::Instance();
    auto* object = static_cast<GameObject*>(ObjectRegistry::Register(std::unique_ptr<GameObject>(new GameObject())));
    object->SetName(name);
    runtime.OnGameObjectCreated(*object);

    std::unique_ptr<Transform> transform(rect ? new RectTransform() : new Transform());
    object->_transform = transform.get();
    // Set before AttachTo, which picks the root list by this handle when there is no parent.
    object->_sceneHandle = parent ? parent->gameObject()._sceneHandle : runtime.Scenes().ActiveScene().handle();
    object->Attach(std::move(transform));
    object->_transform->AttachTo(parent, static_cast<std::size_t>(-1));
    object->_activeInHierarchy = !parent || parent->gameObject().activeInHierarchy();
    return object;
}

GameObject* GameObject::Find(const std::string& name) {
    for (GameObject* object : Runtime::Instance().GameObjects()) {
        if (object && object->activeInHierarchy() && object->name() == name) {
            return object;
        }
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner and the list entry are in place before the runtime hears of the component, so
    // callbacks started from there can already use gameObject() and GetComponent.
    raw->_gameObject = this;
    ObjectRegistry::Register(std::move(component));
    _components.push_back(raw);
    ++_componentsVersion;
    Runtime::Instance().OnComponentAttached(*raw);
}

void GameObject::Detach(Component* component) {
    // Only drops the pointer from the list; ownership stays with the registry.
    _components.erase(std::remove(_components.begin(), _components.end(), component), _components.end());
    ++_componentsVersion;
}

void GameObject::SetLayer(std::int32_t layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("A game object's layer must be from 0 to 31; '" + name() + "' keeps layer " + std::to_string(_layer));
        return;
    }
    _layer = layer;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    const Transform* parent = _transform->parent();
    // Under an inactive parent only _activeSelf changes: the combined value stays false and
    // PropagateActive returns at once.
    PropagateActive(!parent || parent->gameObject().activeInHierarchy());
}

void GameObject::PropagateActive(bool parentActive) {
    const bool active = parentActive && _activeSelf;
    if (active == _activeInHierarchy) {
        return; // the subtree below depends only on this value
    }
    _activeInHierarchy = active;
    Runtime& runtime = Runtime::Instance();
    if (active) {
        runtime.OnActivated(*this);
    } else {
        runtime.OnDeactivated(*this);
    }
    // By index: a callback may add children.
    for (std::size_t i = 0; i < _transform->childCount(); ++i) {
        // Passes the member, not the local `active`: if a callback toggled this object again, the
        // children get the latest value.
        _transform->GetChild(i)->gameObject().PropagateActive(_activeInHierarchy);
    }
}

} // namespace Engine
