#pragma once
// The resolving side of a built container: what services, components and scopes ask of it.
//
// Resolution looks in the container first, then in its parent, and so on up the chain; the
// first registration of the type that is found gives the instance. A single instance is made
// on its first resolution and then shared, also with child scopes. Resolve<IObjectResolver>()
// gives the resolver itself (the one asked). Main thread only.
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/Assets/Instantiate.h"
#include "engine/Injection/ResolveError.h"
#include "engine/Injection/TypeName.h"
#include "engine/Objects/Ref.h"

namespace Engine {

class Component;
class GameObject;

class IObjectResolver {
public:
    virtual ~IObjectResolver() = default;

    /// The instance registered for T here or in the nearest scope above that has one.
    /// Throws ResolveError "No registration for type T" when no scope of the chain has one.
    template <typename T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), true));
    }
    /// The same, or nullptr when no scope of the chain registers T.
    template <typename T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), false));
    }
    /// An engine object registered for T (a scene component, a settings asset) as a Ref, which
    /// reads as absent once the object is destroyed. Throws ResolveError when T's instance is
    /// not an engine object.
    template <typename T>
    Ref<T> ResolveRef() {
        const std::shared_ptr<T> instance = Resolve<T>();
        Ref<T> ref(instance.get());
        if (instance && !ref.IsSet()) {
            throw ResolveError(TypeName<T>() + " is not an engine object; take it as std::shared_ptr");
        }
        return ref;
    }

    /// Runs the component's injection methods, base class first (see Injectable). A component
    /// that declares none is left alone. Errors reach the caller.
    void Inject(Component& component);
    /// Inject, with a failure logged (naming the component and the error) instead of thrown.
    bool TryInject(Component& component);
    /// Injects every component of `root` and its descendants, inactive ones included, in
    /// hierarchy order (depth first, parents before children, components in order). A failing
    /// component is logged and the others are still injected.
    void InjectGameObject(GameObject& root);
    /// Runs `create` inside a construction scope, injects the object it returns, then closes
    /// the scope: every component of the new object is injected before its Awake. Returns
    /// what `create` returned (nullptr is passed through).
    GameObject* InstantiateWith(const std::function<GameObject*()>& create);

    // Instantiate (engine/Assets/Instantiate.h) through this resolver: the copy's components
    // are injected, hierarchy order, before any of them wakes. Same placement rules.
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    /// The T on the new copy's root; throws MissingReferenceError for an absent reference and
    /// InvalidOperationError (the copy destroyed) when the root has no T.
    template <typename T>
    T* Instantiate(const PrefabRef<T>& prefab, Transform* parent = nullptr) {
        const Prefab& source = prefab.Get();
        return Detail::RootComponent<T>(*Instantiate(source, parent), source);
    }
    template <typename T>
    T* Instantiate(const PrefabRef<T>& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
        const Prefab& source = prefab.Get();
        return Detail::RootComponent<T>(*Instantiate(source, position, rotation, parent), source);
    }
    /// Copies the component's whole object; gives the copy's counterpart of the component.
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<Component, T>>>
    T* Instantiate(const T& original, Transform* parent = nullptr) {
        T* copy = nullptr;
        InstantiateWith([&]() -> GameObject* {
            copy = Engine::Instantiate(original, parent);
            return copy ? &copy->gameObject() : nullptr;
        });
        return copy;
    }

protected:
    /// The instance for `type` as a pointer to that type; nullptr when none and !required.
    virtual std::shared_ptr<void> ResolveErased(std::type_index type, bool required) = 0;
};

namespace Detail {

template <typename P>
struct InjectedArgument {
    static_assert(sizeof(P) == 0, "Injected parameters are std::shared_ptr<T> or Engine::Ref<T>");
};
template <typename T>
struct InjectedArgument<std::shared_ptr<T>> {
    static std::shared_ptr<T> From(IObjectResolver& resolver) { return resolver.Resolve<T>(); }
};
template <typename T>
struct InjectedArgument<Ref<T>> {
    static Ref<T> From(IObjectResolver& resolver) { return resolver.ResolveRef<T>(); }
};

} // namespace Detail
} // namespace Engine
