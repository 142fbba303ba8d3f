/*
 * Makes, shares and disposes the objects behind a list of registrations, and looks in the parent
 * for types it does not know. ResolveErased finds the registration and Produce supplies its
 * instance; a factory that resolves its own dependencies comes back through the same two. Scene
 * components must be found before they are injected or resolved, and entry points created before
 * their initialize, start and post-start steps, since a step without an instance is skipped. After
 * Dispose, resolving throws and no further steps run.
 */
#include "engine/Injection/Container.h"

#include <algorithm>
#include <string>

#include "engine/Objects/Component.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"

namespace Engine {

namespace {

// The chain of registrations being made right now (main thread only), to report a cycle
// instead of recursing until the stack runs out.
struct PathEntry {
    // Each container numbers its registrations from 0, so an index identifies one only together
    // with its container; the type serves the error message.
    const Container* container;
    std::size_t index;
    std::type_index type;
};

// One path serves all containers, so a chain that crosses from one scope to another is still
// followed.
std::vector<PathEntry>& ResolutionPath() {
    static std::vector<PathEntry> path;
    return path;
}

class PathGuard {
public:
    PathGuard(const Container* container, std::size_t index, std::type_index type) {
        auto& path = ResolutionPath();
        for (std::size_t i = 0; i < path.size(); ++i) {
            if (path[i].container == container && path[i].index == index) {
                std::string chain;
                // Starting at the repeated entry leaves out what led into the loop: with X, A, B
                // on the path and A asked for again, the text reads "A -> B -> A".
                for (std::size_t k = i; k < path.size(); ++k) {
                    chain += ReadableTypeName(path[k].type) + " -> ";
                }
                throw ResolveError("Circular dependency: " + chain + ReadableTypeName(type));
            }
        }
        // Pushed after the check, because a constructor that throws gets no destructor call; each
        // pop thus removes its own entry.
        path.push_back({container, index, type});
    }
    ~PathGuard() { ResolutionPath().pop_back(); }
    PathGuard(const PathGuard&) = delete;
    PathGuard& operator=(const PathGuard&) = delete;
};

// Logs an exception and swallows it, so one failing step or disposal does not keep the rest from
// running.
template <typename F>
void Guarded(F&& call) {
    try {
        call();
    } catch (...) {
        Log::Error(DescribeException(std::current_exception()));
    }
}

} // namespace

Container::Container(PassKey, std::vector<Detail::Registration> registrations, std::shared_ptr<Container> parent)
    : _registrations(std::move(registrations)), _parent(std::move(parent)) {
    for (std::size_t r = 0; r < _registrations.size(); ++r) {
        const auto& exposures = _registrations[r].exposures;
        for (std::size_t e = 0; e < exposures.size(); ++e) {
            // A type exposed twice resolves to the later registration. The earlier one stays in
            // the list and, if it is an entry point, still runs.
            _byType.insert_or_assign(exposures[e].type, std::make_pair(r, e));
        }
        if (_registrations[r].entryPoint) {
            _entryPoints.push_back(r);
        }
    }
}

Container::~Container() {
    Dispose();
}

std::shared_ptr<Container> Container::Make(std::vector<Detail::Registration> registrations,
                                           std::shared_ptr<Container> parent) {
    // A container needs a shared owner because ResolveErased calls shared_from_this.
    return std::make_shared<Container>(PassKey{}, std::move(registrations), std::move(parent));
}

std::shared_ptr<void> Container::ResolveErased(std::type_index type, bool required) {
    if (_disposed) {
        throw InvalidOperationError("Can't resolve " + ReadableTypeName(type) + ": its scope was disposed");
    }
    if (type == typeid(IObjectResolver)) {
        // Cast to the interface first, as the void pointer must hold the address of the type asked
        // for. This comes before the lookup, so the answer is the container that was asked, never
        // a parent or a registration.
        return std::static_pointer_cast<IObjectResolver>(shared_from_this());
    }
    for (Container* container = this; container; container = container->_parent.get()) {
        if (container->_disposed) {
            throw InvalidOperationError("Can't resolve " + ReadableTypeName(type) + ": a parent scope was disposed");
        }
        auto found = container->_byType.find(type);
        if (found != container->_byType.end()) {
            const auto [registration, exposure] = found->second;
            // Made by the container that owns the registration: a parent's factory resolves from
            // the parent, not from the child that asked, and a parent's singleton is kept there
            // for all its children.
            const Detail::ErasedPointer implementation = container->Produce(registration);
            return container->_registrations[registration].exposures[exposure].cast(implementation);
        }
    }
    // Null stands for a missing registration alone; disposed scopes and failing factories throw
    // even when the type is optional.
    if (!required) {
        return nullptr;
    }
    throw ResolveError("No registration for type " + ReadableTypeName(type));
}

Detail::ErasedPointer Container::Produce(std::size_t index) {
    Detail::Registration& registration = _registrations[index];
    if (registration.hasInstance) {
        // A registration that never had an engine object passes this test; one whose object was
        // set but is gone does not.
        if (registration.engineObject.IsSet() && !registration.engineObject) {
            throw MissingReferenceError("The registered " + ReadableTypeName(registration.implementationType) +
                                        " has been destroyed but is still being resolved");
        }
        return registration.instance;
    }
    PathGuard guard(this, index, registration.implementationType);
    Detail::ErasedPointer made = registration.create(*this);
    // Other lifetimes are made anew on each call and are not tracked for disposal.
    if (registration.lifetime == Lifetime::Singleton) {
        // A cycle through this very registration was reported above, so nobody set it meanwhile.
        registration.instance = made;
        registration.hasInstance = true;
        if (registration.dispose) {
            // Noted once the object is complete, so the singletons its factory resolved already
            // stand before it.
            _disposables.push_back(index);
        }
    }
    return made;
}

void Container::FindComponents(Scene scene) {
    for (Detail::Registration& registration : _registrations) {
        if (!registration.findInScene) {
            continue;
        }
        Detail::FoundComponent found = registration.findInScene(scene);
        if (!found.implementation) {
            throw ResolveError("No component of type " + ReadableTypeName(registration.implementationType) +
                               " in scene '" + scene.name() + "'");
        }
        registration.instance = std::move(found.implementation);
        registration.hasInstance = true;
        registration.engineObject = Ref<Object>(found.component);
        if (found.component) {
            // Injection waits for a second pass, since a component may ask for another one that
            // this loop has not reached yet.
            _injectedAtBuild.emplace_back(found.component);
        }
    }
}

void Container::InjectFoundComponents() {
    std::vector<Component*> done;
    for (const Ref<Component>& ref : _injectedAtBuild) {
        Component* component = ref.TryGet();
        // Skips a component destroyed since it was found, perhaps by an earlier injection, and
        // injects one that stands behind several registrations just once.
        if (!component || std::find(done.begin(), done.end(), component) != done.end()) {
            continue;
        }
        done.push_back(component);
        TryInject(*component);
    }
}

void Container::CreateEntryPoints() {
    for (std::size_t index : _entryPoints) {
        // The result can be dropped because a singleton stays in its registration, where RunRole
        // looks for it.
        Produce(index);
    }
}

void Container::InitializeEntryPoints() {
    RunRole(&Detail::Registration::initialize);
}
void Container::StartEntryPoints() {
    RunRole(&Detail::Registration::start);
}
void Container::PostStartEntryPoints() {
    RunRole(&Detail::Registration::postStart);
}

void Container::RunRole(Role Detail::Registration::*role) {
    // By index and re-checked each time: a step may dispose this container.
    for (std::size_t i = 0; i < _entryPoints.size() && !_disposed; ++i) {
        const Detail::Registration& registration = _registrations[_entryPoints[i]];
        // Both are copies: the step may dispose this container and clear the registrations, yet
        // its object must live until the step returns.
        const Role step = registration.*role;
        const Detail::ErasedPointer instance = registration.instance;
        if (step && instance) {
            Guarded([&] { step(instance.get()); });
        }
    }
}

bool Container::HasStartSteps() const {
    return std::any_of(_entryPoints.begin(), _entryPoints.end(), [this](std::size_t index) {
        return _registrations[index].start || _registrations[index].postStart;
    });
}

void Container::Dispose() {
    if (_disposed) {
        return;
    }
    // Set before any disposal runs, so a nested Dispose returns at once and a late resolve throws.
    _disposed = true;
    // Newest first, so an object goes before what it was built from: if A's factory resolved B,
    // the list holds B, A and A is disposed first.
    for (auto it = _disposables.rbegin(); it != _disposables.rend(); ++it) {
        const Detail::Registration& registration = _registrations[*it];
        Detail::ErasedPointer keep = registration.instance;
        Guarded([&] { registration.dispose(keep.get()); });
    }
    // Moved out first: destructors of released instances may still look at this container.
    auto registrations = std::move(_registrations);
    _registrations.clear();
    _byType.clear();
    _entryPoints.clear();
    _disposables.clear();
    _injectedAtBuild.clear();
    auto parent = std::move(_parent);
    _parent.reset();
}

} // namespace Engine
