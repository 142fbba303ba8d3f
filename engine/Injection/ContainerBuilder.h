#pragma once
// Registrations of one scope, in order, and the build that turns them into a Container.
//
//     void Configure(Engine::ContainerBuilder& builder) override {
//         builder.Register<SaveLoadService>(Engine::Lifetime::Singleton).AsImplementedInterfaces();
//         builder.Register<SaveLoadFacade>(Engine::Lifetime::Singleton).AsImplementedInterfaces();
//         builder.Register<AdvertisementService>(Engine::Lifetime::Singleton).As<IAdvertisementService>();
//         builder.RegisterInstance(_gameSettings);                       // a settings asset Ref
//         builder.RegisterComponentInHierarchy<IViewManagerService>();
//         builder.RegisterEntryPoint<GameSceneStartService>();
//     }
//
// Register<T> without a factory constructs T with its greediest constructor whose parameters
// are all std::shared_ptr<I> or Engine::Ref<I>, each resolved in parameter order; a factory
// `[](Engine::IObjectResolver& r) { return std::make_shared<T>(...); }` covers the rest (the
// arguments of one call have no set order: resolve into locals first where order matters).
// A later registration of a type replaces an earlier one for resolution.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Injection/AutoWiring.h"
#include "engine/Injection/IDisposable.h"
#include "engine/Injection/IInitializable.h"
#include "engine/Injection/IObjectResolver.h"
#include "engine/Injection/IPostStartable.h"
#include "engine/Injection/IStartable.h"
#include "engine/Injection/Lifetime.h"
#include "engine/Injection/Registration.h"
#include "engine/Injection/RegistrationBuilder.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Ref.h"
#include "engine/Scenes/Scene.h"

namespace Engine {

class Container;
class ContainerBuilder;

/// Adds entry points to a builder as one group (UseEntryPoints).
class EntryPointsBuilder {
public:
    explicit EntryPointsBuilder(ContainerBuilder& builder) : _builder(&builder) {}
    template <typename T>
    RegistrationBuilder<T> Add();

private:
    ContainerBuilder* _builder;
};

class ContainerBuilder {
public:
    /// `scene` is where RegisterComponentInHierarchy looks (the active scene when invalid).
    explicit ContainerBuilder(Scene scene = Scene());

    /// T made by its constructor, its dependencies resolved (see AutoWiring.h).
    template <typename T>
    RegistrationBuilder<T> Register(Lifetime lifetime = Lifetime::Singleton) {
        static_assert(!std::is_abstract_v<T>, "Register<T>: T is abstract; register the implementation");
        static_assert(
            !std::is_base_of_v<Object, T>,
            "Register<T>: engine objects are registered with RegisterInstance or RegisterComponentInHierarchy");
        return Add<T>(lifetime, [](IObjectResolver& resolver) -> Detail::ErasedPointer {
            return Detail::AutoConstruct<T>(resolver);
        });
    }
    /// T made by `factory(IObjectResolver&)`, which returns something convertible to shared_ptr<T>.
    template <typename T, typename F, typename = std::enable_if_t<std::is_invocable_v<F&, IObjectResolver&>>>
    RegistrationBuilder<T> Register(F factory, Lifetime lifetime = Lifetime::Singleton) {
        return Add<T>(lifetime,
                      [factory = std::move(factory)](IObjectResolver& resolver) mutable -> Detail::ErasedPointer {
                          std::shared_ptr<T> made = factory(resolver);
                          return made;
                      });
    }

    /// An instance that exists already; the container never disposes it. A null instance
    /// resolves as null (its takers' argument checks then name it).
    template <typename T>
    RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance) {
        Detail::Registration& registration = NewRegistration<T>(Lifetime::Singleton);
        registration.instance = std::move(instance);
        registration.hasInstance = true;
        return RegistrationBuilder<T>(registration);
    }
    /// An engine object that exists already (a settings asset, a component); it stops resolving
    /// once destroyed.
    template <typename T>
    RegistrationBuilder<T> RegisterInstance(const Ref<T>& instance) {
        Detail::Registration& registration = NewRegistration<T>(Lifetime::Singleton);
        T* pointer = instance.TryGet();
        registration.instance = Detail::ErasedPointer(Detail::ErasedPointer(), static_cast<void*>(pointer));
        registration.hasInstance = true;
        registration.engineObject = Ref<Object>(EngineObjectOf(pointer));
        return RegistrationBuilder<T>(registration);
    }

    /// The first component of type T (a class or an interface) in the scope's scene, in
    /// hierarchy order, inactive objects included; found and injected at build. Building
    /// fails with ResolveError when the scene has none.
    template <typename T>
    RegistrationBuilder<T> RegisterComponentInHierarchy() {
        static_assert(std::is_polymorphic_v<T>, "RegisterComponentInHierarchy<T>: T is a component or an interface");
        Detail::Registration& registration = NewRegistration<T>(Lifetime::Singleton);
        registration.findInScene = [](Scene scene) -> Detail::FoundComponent {
            for (GameObject* root : scene.GetRootGameObjects()) {
                if (T* found = root ? root->GetComponentInChildren<T>(true) : nullptr) {
                    return {Detail::ErasedPointer(Detail::ErasedPointer(), static_cast<void*>(found)),
                            dynamic_cast<Component*>(found)};
                }
            }
            return {};
        };
        return RegistrationBuilder<T>(registration);
    }

    /// One instance of T, made at build, exposed as its interfaces; its Initialize,
    /// Start, PostStart and Dispose run as their roles say (see the role interfaces).
    template <typename T>
    RegistrationBuilder<T> RegisterEntryPoint() {
        return MarkEntryPoint(Register<T>(Lifetime::Singleton));
    }
    template <typename T, typename F, typename = std::enable_if_t<std::is_invocable_v<F&, IObjectResolver&>>>
    RegistrationBuilder<T> RegisterEntryPoint(F factory) {
        return MarkEntryPoint(Register<T>(std::move(factory), Lifetime::Singleton));
    }
    /// Registers a group of entry points: `builder.UseEntryPoints([](auto& e) { e.Add<A>(); e.Add<B>(); })`.
    template <typename F>
    void UseEntryPoints(F configure) {
        EntryPointsBuilder entries(*this);
        configure(entries);
    }

    /// Runs at build with the new container, in registration order, after the components in
    /// the hierarchy were injected and before the entry points are made.
    void RegisterBuildCallback(std::function<void(IObjectResolver&)> callback);

    /// Builds the container under `parent`: finds and injects the components in the hierarchy,
    /// runs the build callbacks, makes the entry points and calls their Initialize; Start and
    /// PostStart follow in the next frame. A builder builds once.
    std::shared_ptr<Container> Build(std::shared_ptr<Container> parent = nullptr);

private:
    template <typename T>
    static Object* EngineObjectOf(T* pointer) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return pointer;
        } else if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<Object*>(pointer);
        } else {
            return nullptr;
        }
    }

    template <typename T>
    Detail::Registration& NewRegistration(Lifetime lifetime) {
        auto registration = std::make_unique<Detail::Registration>();
        registration->implementationType = typeid(T);
        registration->lifetime = lifetime;
        registration->self = Detail::ExposureOf<T>();
        SetRoles<T>(*registration);
        _registrations.push_back(std::move(registration));
        return *_registrations.back();
    }

    template <typename T>
    RegistrationBuilder<T> Add(Lifetime lifetime, std::function<Detail::ErasedPointer(IObjectResolver&)> create) {
        Detail::Registration& registration = NewRegistration<T>(lifetime);
        registration.create = std::move(create);
        return RegistrationBuilder<T>(registration);
    }

    template <typename T>
    RegistrationBuilder<T> MarkEntryPoint(RegistrationBuilder<T> builder) {
        _registrations.back()->entryPoint = true;
        builder.AsImplementedInterfaces();
        return builder;
    }

    template <typename T>
    static void SetRoles(Detail::Registration& registration) {
        if constexpr (std::is_base_of_v<IInitializable, T>) {
            registration.initialize = [](void* p) { static_cast<IInitializable*>(static_cast<T*>(p))->Initialize(); };
        }
        if constexpr (std::is_base_of_v<IStartable, T>) {
            registration.start = [](void* p) { static_cast<IStartable*>(static_cast<T*>(p))->Start(); };
        }
        if constexpr (std::is_base_of_v<IPostStartable, T>) {
            registration.postStart = [](void* p) { static_cast<IPostStartable*>(static_cast<T*>(p))->PostStart(); };
        }
        if constexpr (std::is_base_of_v<IDisposable, T>) {
            registration.dispose = [](void* p) { static_cast<IDisposable*>(static_cast<T*>(p))->Dispose(); };
        }
    }

    std::vector<std::unique_ptr<Detail::Registration>> _registrations;
    std::vector<std::function<void(IObjectResolver&)>> _buildCallbacks;
    Scene _scene;
    bool _built = false;
};

template <typename T>
RegistrationBuilder<T> EntryPointsBuilder::Add() {
    return _builder->RegisterEntryPoint<T>();
}

} // namespace Engine
