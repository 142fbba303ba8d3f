#pragma once
// One registration of a container, with its types erased. Instances travel as
// shared_ptr<void> holding a pointer to the implementation type; an exposure turns that into
// a pointer to one exposed type (the cast is made while both types are still known).
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/Injection/Lifetime.h"
#include "engine/Objects/Ref.h"
#include "engine/Scenes/Scene.h"

namespace Engine {

class Component;
class IObjectResolver;

namespace Detail {

using ErasedPointer = std::shared_ptr<void>;

struct Exposure {
    std::type_index type;
    ErasedPointer (*cast)(const ErasedPointer& implementation);
};

/// A scene component found for a registration: the implementation pointer (not owning) and the
/// component itself, for the alive test and for its injection.
struct FoundComponent {
    ErasedPointer implementation;
    Component* component = nullptr;
};

struct Registration {
    std::type_index implementationType = typeid(void);
    Lifetime lifetime = Lifetime::Singleton;
    std::vector<Exposure> exposures;
    Exposure self{typeid(void), nullptr};
    /// Added to the exposures at build when none was asked for.
    bool exposeSelfWhenUnexposed = true;

    /// Makes an instance (factories); empty for given instances and scene components.
    std::function<ErasedPointer(IObjectResolver&)> create;
    /// Finds the component in the scope's scene (components in the hierarchy).
    std::function<FoundComponent(Scene)> findInScene;

    /// The given instance, the found component or the single instance once made.
    ErasedPointer instance;
    bool hasInstance = false;
    /// Set when the instance is an engine object: a destroyed one no longer resolves.
    Ref<Object> engineObject;

    bool entryPoint = false;
    // Roles of the implementation type, called with the implementation pointer.
    void (*initialize)(void*) = nullptr;
    void (*start)(void*) = nullptr;
    void (*postStart)(void*) = nullptr;
    void (*dispose)(void*) = nullptr;
};

template <typename From, typename To>
ErasedPointer CastTo(const ErasedPointer& implementation) {
    return std::static_pointer_cast<To>(std::static_pointer_cast<From>(implementation));
}

template <typename T>
Exposure ExposureOf() {
    return Exposure{typeid(T), &CastTo<T, T>};
}

} // namespace Detail
} // namespace Engine
