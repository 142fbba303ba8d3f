/*
 * Injects existing components and makes copies whose components are injected before they wake. The
 * Instantiate overloads here go through InstantiateWith, which passes the new object down to
 * Inject, where each component pulls its own dependencies from this resolver.
 */
#include "engine/Injection/IObjectResolver.h"

#include "engine/Injection/IInjectable.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"
#include "engine/Runtime/Runtime.h"

namespace Engine {

void IObjectResolver::Inject(Component& component) {
    // A cross-cast: Injectable adds IInjectable beside the component base, so the dynamic type
    // decides, and null means nothing to inject.
    if (auto* injectable = dynamic_cast<IInjectable*>(&component)) {
        injectable->InjectDependencies(*this);
    }
}

bool IObjectResolver::TryInject(Component& component) {
    try {
        Inject(component);
        return true;
    } catch (...) {
        // typeid on a reference to a polymorphic object yields its dynamic type, so the log names
        // the concrete class.
        Log::Error("Injection of " + ReadableTypeName(typeid(component)) + " on '" + component.gameObject().name() +
                   "' failed: " + DescribeException(std::current_exception()));
        return false;
    }
}

void IObjectResolver::InjectGameObject(GameObject& root) {
    // Destruction is deferred to the end of the frame, so the pointers stay valid meanwhile.
    for (Component* component : root.GetComponentsInChildren<Component>(true)) {
        TryInject(*component);
    }
}

GameObject* IObjectResolver::InstantiateWith(const std::function<GameObject*()>& create) {
    // Must outlive the injection below; its destructor closes the scope on return, or when create
    // throws.
    ConstructionScope construction;
    GameObject* made = create ? create() : nullptr;
    if (made) {
        InjectGameObject(*made);
    }
    return made;
}

GameObject* IObjectResolver::Instantiate(const Prefab& prefab, Transform* parent) {
    // The Engine:: qualifier is needed: a bare Instantiate would find this member again and
    // recurse.
    return InstantiateWith([&] { return Engine::Instantiate(prefab, parent); });
}

GameObject* IObjectResolver::Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation,
                                         Transform* parent) {
    return InstantiateWith([&] { return Engine::Instantiate(prefab, position, rotation, parent); });
}

GameObject* IObjectResolver::Instantiate(const GameObject& original, Transform* parent) {
    return InstantiateWith([&] { return Engine::Instantiate(original, parent); });
}

GameObject* IObjectResolver::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                         Transform* parent) {
    return InstantiateWith([&] { return Engine::Instantiate(original, position, rotation, parent); });
}

} // namespace Engine
