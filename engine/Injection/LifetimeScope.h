#pragma once
// A dependency scope as a scene component. A game scope derives from it and overrides
// Configure; the scope builds a container from those registrations, under its parent
// scope's container.
//
// Building (Build):
//  1. the parent scope is found (SetParent, else the first live scope whose class name is
//     `parentReference`) and built first;
//  2. Configure registers, in order;
//  3. the container is built: the components registered from the hierarchy are found in the
//     scope's scene and injected, then every component on the scope's own object and its
//     descendants (inactive ones included) is injected, except subtrees that hold another
//     scope, which belong to that scope;
//  4. the entry points are made and get Initialize; Start and PostStart follow in the next
//     frame (see InjectionSystem.h);
//  5. when the scope is destroyed, its container is disposed at the end of that frame.
// When the scene loader has constructed a scene (SceneManager::sceneConstructed), its scopes
// are built with BuildScopesOf(scene), before any of its components wakes. A scope that no
// scene build reached builds itself in its Awake (a scope added at run time); objects woken
// before that are injected after their Awake. Game scopes that override Awake call
// LifetimeScope::Awake() first.
#include <memory>
#include <string>

#include "engine/Injection/ContainerBuilder.h"
#include "engine/Injection/IObjectResolver.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Scenes/Scene.h"

namespace Engine {

class Container;

class LifetimeScope : public Behaviour {
public:
    /// Makes sure the scene loader builds the scopes of every scene it constructs.
    LifetimeScope();

    /// Class name of the parent scope (as written in the class, or namespace-qualified);
    /// empty for a root scope. A parent given with SetParent takes precedence.
    std::string parentReference;

    void SetParent(LifetimeScope* parent) { _parent = parent; }
    /// The parent scope: the one set, else the first live scope on an active object whose
    /// class name matches parentReference; nullptr for a root scope or when none matches.
    LifetimeScope* FindParent() const;

    /// Builds this scope (and its parent first). Building a built scope does nothing. Throws
    /// InvalidOperationError for a parent that is not found or a parent chain that loops, and
    /// ResolveError for a missing registration of the scope's entry points or a component
    /// missing from the scene; the scope then stays unbuilt.
    void Build();
    bool IsBuilt() const { return _container != nullptr; }
    /// The built container; throws InvalidOperationError before Build.
    IObjectResolver& container() const;
    std::shared_ptr<Container> sharedContainer() const { return _container; }
    /// The simple name of the scope's class, which child scopes name in parentReference.
    std::string ScopeTypeName() const;

    /// Builds every unbuilt scope on an active object of `scene`, parents first; a scope
    /// that fails is logged and the others still build.
    static void BuildScopesOf(Scene scene);
    /// The first live scope on an active object whose class name is `typeName`.
    static LifetimeScope* Find(const std::string& typeName);

    void Awake() override;

    /// The authored field: `"parentReference": "GameGlobalContextInstaller"`. A game scope with
    /// fields of its own declares them after `fields.Inherit<Engine::LifetimeScope>()`.
    template <typename Fields>
    static void Describe(Fields& fields) {
        fields.Field("parentReference", &LifetimeScope::parentReference);
    }

protected:
    /// Registers the scope's services. The default registers nothing.
    virtual void Configure(ContainerBuilder& builder);

private:
    friend class InjectionSystem;
    void InjectOwnObjects(IObjectResolver& resolver);
    void DisposeContainer();

    Ref<LifetimeScope> _parent;
    std::shared_ptr<Container> _container;
    bool _building = false;
    bool _buildAttempted = false;
};

} // namespace Engine
