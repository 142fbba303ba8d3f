/*
 * Builds one container per scope, under the parent's container, and injects the components below
 * the scope's object. Both the scene event and Awake lead to Build, which builds the parent,
 * collects registrations through Configure and hands InjectOwnObjects to the builder as a
 * callback. Two flags guard it: _building detects a loop in the parent chain, and _buildAttempted
 * keeps Awake from repeating a build that was tried. InjectionSystem calls DisposeContainer when
 * the scope is released.
 */
#include "engine/Injection/LifetimeScope.h"

#include <algorithm>
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/Injection/InjectionSystem.h"
#include "engine/Injection/TypeName.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Scenes/SceneManager.h"

namespace Engine {

namespace {

bool IsLive(const LifetimeScope& scope) {
    return !scope.IsDestroyRequested() && !scope.gameObject().IsDestroyRequested();
}

bool NameMatches(const LifetimeScope& scope, const std::string& typeName) {
    // typeid on the reference gives the derived class, so a scope matches by its own class name.
    const std::string qualified = ReadableTypeName(typeid(scope));
    return typeName == qualified || typeName == SimpleTypeName(qualified);
}

void OnSceneConstructed(Scene scene) {
    LifetimeScope::BuildScopesOf(scene);
}

} // namespace

LifetimeScope::LifetimeScope() {
    // Subscribed by the first scope of a run: a scene's scopes exist before the scene loader
    // raises the event, and a reset of the run drops its handlers.
    auto& constructed = SceneManager::sceneConstructed();
    const Delegate<Scene> handler(&OnSceneConstructed);
    // Every scope's constructor comes here; the check keeps the handler from being added once per
    // scope.
    if (!constructed.Contains(handler)) {
        constructed += handler;
    }
}

LifetimeScope* LifetimeScope::Find(const std::string& typeName) {
    for (LifetimeScope* scope : FindObjectsOfType<LifetimeScope>()) {
        if (scope && IsLive(*scope) && NameMatches(*scope, typeName)) {
            return scope;
        }
    }
    return nullptr;
}

LifetimeScope* LifetimeScope::FindParent() const {
    if (LifetimeScope* parent = _parent.TryGet()) {
        return parent;
    }
    return parentReference.empty() ? nullptr : Find(parentReference);
}

std::string LifetimeScope::ScopeTypeName() const {
    return SimpleTypeName(ReadableTypeName(typeid(*this)));
}

void LifetimeScope::Configure(ContainerBuilder& /*builder*/) {}

IObjectResolver& LifetimeScope::container() const {
    if (!_container) {
        throw InvalidOperationError("LifetimeScope " + ScopeTypeName() + " on '" + gameObject().name() +
                                    "' is not built");
    }
    return *_container;
}

void LifetimeScope::Build() {
    if (_container) {
        return;
    }
    // A scope whose parentReference finds the scope itself gets here: Build is called on the same
    // object while the flag is still set, and would otherwise recurse without end.
    if (_building) {
        throw InvalidOperationError("LifetimeScope " + ScopeTypeName() + ": the chain of parent scopes loops");
    }
    // Set before anything can throw, so Awake does not retry a failed build; an explicit Build
    // call still does.
    _buildAttempted = true;
    _building = true;
    // Clears the flag on every exit, exceptions included; otherwise a later Build would report a
    // loop that is not there.
    struct ClearFlag {
        bool& flag;
        ~ClearFlag() { flag = false; }
    } clearBuilding{_building};

    std::shared_ptr<Container> parentContainer;
    if (LifetimeScope* parent = FindParent()) {
        parent->Build();
        parentContainer = parent->_container;
    } else if (!parentReference.empty()) {
        throw InvalidOperationError("LifetimeScope " + ScopeTypeName() + " on '" + gameObject().name() +
                                    "': parent scope '" + parentReference + "' was not found");
    }

    ContainerBuilder builder(gameObject().scene());
    Configure(builder);
    // Registered last, so it runs after the game's own build callbacks: the scope's objects
    // are injected once every registration can be resolved, before the entry points exist.
    builder.RegisterBuildCallback([this](IObjectResolver& resolver) { InjectOwnObjects(resolver); });
    // Assigned once the builder returns, so a throw leaves the scope unbuilt and untracked.
    _container = builder.Build(std::move(parentContainer));
    Runtime::Instance().System<InjectionSystem>().TrackScope(*this);
}

void LifetimeScope::InjectOwnObjects(IObjectResolver& resolver) {
    auto* built = dynamic_cast<Container*>(&resolver);
    std::vector<Component*> injected;
    if (built) {
        // Components already injected during the container build are collected, so the walk below
        // does not inject them twice.
        for (const Ref<Component>& ref : built->InjectedAtBuild()) {
            injected.push_back(ref.TryGet());
        }
    }
    std::vector<GameObject*> pending{&gameObject()};
    while (!pending.empty()) {
        GameObject* node = pending.back();
        pending.pop_back();
        if (node != &gameObject() && node->GetComponent<LifetimeScope>()) {
            continue; // that subtree belongs to the nested scope
        }
        for (Component* component : node->components()) {
            if (std::find(injected.begin(), injected.end(), component) == injected.end()) {
                resolver.TryInject(*component);
            }
        }
        // Children pushed last-first, so they come off the stack in hierarchy order.
        const Transform& transform = node->transform();
        // The test comes before the decrement takes effect in the body: three children give 2, 1,
        // 0, and no children give no pass.
        for (std::size_t i = transform.childCount(); i-- > 0;) {
            pending.push_back(&transform.GetChild(i)->gameObject());
        }
    }
}

void LifetimeScope::DisposeContainer() {
    if (!_container) {
        return;
    }
    // Detached first, so code run by Dispose sees the scope as unbuilt and a nested call returns
    // at once.
    auto container = std::move(_container);
    _container.reset();
    container->Dispose();
}

void LifetimeScope::Awake() {
    if (!_buildAttempted) {
        Build();
    }
}

void LifetimeScope::BuildScopesOf(Scene scene) {
    std::vector<Ref<LifetimeScope>> scopes;
    for (LifetimeScope* scope : FindObjectsOfType<LifetimeScope>()) {
        if (scope && scope->gameObject().scene() == scene && !scope->IsBuilt()) {
            scopes.emplace_back(scope);
        }
    }
    // Building a scope also builds its parent, so later entries may be built by the time they are
    // reached.
    for (const Ref<LifetimeScope>& ref : scopes) {
        LifetimeScope* scope = ref.TryGet();
        if (!scope || scope->IsBuilt()) {
            continue;
        }
        try {
            scope->Build();
        } catch (...) {
            Log::Error(DescribeException(std::current_exception()));
        }
    }
}

} // namespace Engine
