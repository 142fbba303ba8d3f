#pragma once
// A built container: the registrations of one scope, the instances they made and the link to
// the parent scope's container. Made by ContainerBuilder::Build; owned by shared_ptr (by its
// LifetimeScope, by child containers, by whoever resolved IObjectResolver).
//
// Disposal calls Dispose on every disposable single instance the container made, newest
// first, then lets go of every instance; this also breaks the ownership cycle of a service
// that holds the resolver that made it. A LifetimeScope disposes its container when the scope
// is destroyed; a container built by hand is disposed by Dispose() or its destructor.
#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Injection/IObjectResolver.h"
#include "engine/Injection/Registration.h"
#include "engine/Objects/Ref.h"
#include "engine/Scenes/Scene.h"

namespace Engine {

class Component;

class Container final : public IObjectResolver, public std::enable_shared_from_this<Container> {
    struct PassKey {};

public:
    Container(PassKey, std::vector<Detail::Registration> registrations, std::shared_ptr<Container> parent);
    ~Container() override;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const std::shared_ptr<Container>& parent() const { return _parent; }
    bool IsDisposed() const { return _disposed; }
    /// Disposes what this container made (failures are logged) and releases every instance.
    /// Resolving from it afterwards throws InvalidOperationError. Safe to call twice.
    void Dispose();
    /// The components found in the hierarchy and injected at build, in registration order.
    const std::vector<Ref<Component>>& InjectedAtBuild() const { return _injectedAtBuild; }

    /// Start of every entry point that has one, in registration order (failures are logged).
    void StartEntryPoints();
    /// PostStart of every entry point that has one, in registration order.
    void PostStartEntryPoints();
    bool HasStartSteps() const;

protected:
    std::shared_ptr<void> ResolveErased(std::type_index type, bool required) override;

private:
    friend class ContainerBuilder;

    static std::shared_ptr<Container> Make(std::vector<Detail::Registration> registrations,
                                           std::shared_ptr<Container> parent);
    /// The instance of registration `index` as a pointer to its implementation type.
    Detail::ErasedPointer Produce(std::size_t index);
    void FindComponents(Scene scene);
    void InjectFoundComponents();
    void CreateEntryPoints();
    void InitializeEntryPoints();
    using Role = void (*)(void*);
    void RunRole(Role Detail::Registration::*role);

    std::vector<Detail::Registration> _registrations;
    /// Exposed type to (registration, exposure); a later registration of a type wins.
    std::unordered_map<std::type_index, std::pair<std::size_t, std::size_t>> _byType;
    std::vector<std::size_t> _entryPoints;
    /// Single instances with a Dispose step, in the order they were made.
    std::vector<std::size_t> _disposables;
    std::vector<Ref<Component>> _injectedAtBuild;
    std::shared_ptr<Container> _parent;
    bool _disposed = false;
};

} // namespace Engine
