/*
 * Drives the object life cycle and the order of work within a frame. Attached components are
 * indexed by serial number; behaviours are woken, enabled, queued for Start and then called from
 * the per-phase lists. Destroy requests are queued and carried out by ProcessDestruction after
 * drawing, or by Reset. Callbacks may create, disable or destroy objects at any point, so flags
 * are set before the calls, list entries are nulled instead of erased, and CompactLists removes
 * the gaps once destruction is done.
 */
#include "engine/Runtime/Runtime.h"

#include <algorithm>
#include <thread>

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"
#include "engine/Tasks/MainThreadQueue.h"
#include "engine/Time/Time.h"

namespace Engine {

namespace {

// Fixed steps are due while fixedTime + fixedDelta is at most time; the tolerance keeps the
// accumulated double clock from dropping a step to rounding.
constexpr double kFixedStepTolerance = 1e-9;

// Contains an exception to the one callback that threw it, so the remaining behaviours and systems
// still run and the state changes after the call still happen.
template <typename F>
void Guarded(F&& call) {
    try {
        call();
    } catch (...) {
        Log::Error(DescribeException(std::current_exception()));
    }
}

template <typename T>
void EraseValue(std::vector<T*>& list, const T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

} // namespace

Runtime& Runtime::Instance() {
    static Runtime runtime;
    return runtime;
}

// The thread that first calls Instance becomes the main thread.
Runtime::Runtime() { MainThreadQueue::SetMainThread(std::this_thread::get_id()); }

// --- systems -------------------------------------------------------------------------------

void Runtime::AddSystem(std::type_index type, std::unique_ptr<IEngineSystem> system) {
    const int priority = system->Priority();
    // Inserts before the first system of higher priority: a new priority 0 among 0 and 10 goes
    // between them, which keeps ties in creation order.
    auto at = std::find_if(_systems.begin(), _systems.end(),
                           [&](const SystemEntry& entry) { return entry.system->Priority() > priority; });
    _systems.insert(at, SystemEntry{type, std::move(system)});
}

void Runtime::StepSystems(FramePhase phase) {
    // Over a snapshot: a system created while another steps (inserted before it by priority)
    // joins from the next phase on and never makes a running system step twice. Systems are
    // never removed before Reset, so the pointers stay valid.
    std::vector<IEngineSystem*> local;
    // A nested step gets its own vector, because clearing the shared one would break the outer
    // loop that is reading it.
    std::vector<IEngineSystem*>& snapshot = _steppingSystems ? local : _systemSnapshot;
    snapshot.clear();
    for (const auto& entry : _systems) {
        snapshot.push_back(entry.system.get());
    }
    const bool outermost = !_steppingSystems;
    _steppingSystems = true;
    for (IEngineSystem* system : snapshot) {
        Guarded([&] { system->Step(phase); });
    }
    // Just the outermost call resets the flag; a nested one leaves it true for the loop still
    // running.
    _steppingSystems = !outermost;
}

// --- finds ---------------------------------------------------------------------------------

bool Runtime::IsActive(const Component& component) { return component.gameObject().activeInHierarchy(); }

// The first query for a type scans all components; later ones reuse the list, which
// OnComponentAttached and ReleaseComponent keep current.
SerialList<Component>& Runtime::TypeIndex(std::type_index type, bool (*matches)(Component*)) {
    auto it = _typeQueries.find(type);
    if (it != _typeQueries.end()) {
        return it->second.items;
    }
    TypeQuery query{matches, {}};
    for (Component* component : _components.items()) {
        if (component && matches(component)) {
            // Uses the component's own serial, the same key that ReleaseComponent passes when it
            // removes the entry.
            query.items.Add(component, component->_runtimeSerial);
        }
    }
    return _typeQueries.emplace(type, std::move(query)).first->second.items;
}

// --- creation and activation ---------------------------------------------------------------

void Runtime::OnGameObjectCreated(GameObject& object) {
    object._runtimeSerial = _nextSerial++;
    _gameObjects.Add(&object, object._runtimeSerial);
}

void Runtime::OnComponentAttached(Component& component) {
    const std::uint64_t serial = _nextSerial++;
    component._runtimeSerial = serial;
    _components.Add(&component, serial);
    for (auto& [type, query] : _typeQueries) {
        if (query.matches(&component)) {
            query.items.Add(&component, serial);
        }
    }
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour) {
        return;
    }
    // A behaviour joins all three lists at first; RunPhase drops it from a phase after finding
    // that it does not use it.
    _updates.Add(behaviour, serial);
    _lateUpdates.Add(behaviour, serial);
    _fixedUpdates.Add(behaviour, serial);
    // Inside a construction scope waking is put off until EndConstruction, so Awake runs when the
    // whole group has been built.
    if (InConstruction()) {
        _constructed.push_back(behaviour);
        return;
    }
    WakeIfActive(*behaviour);
}

void Runtime::WakeIfActive(Behaviour& behaviour) {
    if (!behaviour.gameObject().activeInHierarchy()) {
        return;
    }
    if (!behaviour.Has(Behaviour::Awoken)) {
        Awake(behaviour);
    }
    // Activity is tested again because Awake may have deactivated the object. The EnabledCalled
    // test covers an Awake that toggled enabled and so has already led to Enable.
    if (behaviour.enabled() && !behaviour.Has(Behaviour::EnabledCalled) && behaviour.gameObject().activeInHierarchy()) {
        Enable(behaviour);
    }
}

void Runtime::Awake(Behaviour& behaviour) {
    // Set before the call, so that activating the object again from within Awake does not run
    // Awake twice.
    behaviour.Set(Behaviour::Awoken, true);
    Guarded([&] { behaviour.Awake(); });
}

void Runtime::Enable(Behaviour& behaviour) {
    behaviour.Set(Behaviour::EnabledCalled, true);
    // Queued ahead of OnEnable, so a behaviour that enables others there still gets its Start
    // before theirs.
    QueueStart(behaviour);
    Guarded([&] { behaviour.OnEnable(); });
}

void Runtime::Disable(Behaviour& behaviour) {
    behaviour.Set(Behaviour::EnabledCalled, false);
    Guarded([&] { behaviour.OnDisable(); });
}

void Runtime::QueueStart(Behaviour& behaviour) {
    // Start runs once in a behaviour's life, and one queue entry is enough however often it is
    // toggled before then.
    if (behaviour.Has(Behaviour::Started) || behaviour.Has(Behaviour::StartQueued)) {
        return;
    }
    behaviour.Set(Behaviour::StartQueued, true);
    _pendingStarts.push_back({&behaviour, Time::frameCount()});
}

void Runtime::OnBehaviourEnabledChanged(Behaviour& behaviour) {
    // Before Awake, or on an inactive object, the change needs no action: WakeIfActive reads the
    // enabled flag when the object is woken.
    if (InConstruction() || !behaviour.Has(Behaviour::Awoken) || !behaviour.gameObject().activeInHierarchy()) {
        return;
    }
    if (behaviour.enabled() && !behaviour.Has(Behaviour::EnabledCalled)) {
        Enable(behaviour);
    } else if (!behaviour.enabled() && behaviour.Has(Behaviour::EnabledCalled)) {
        Disable(behaviour);
    }
}

void Runtime::OnActivated(GameObject& object) {
    if (InConstruction()) {
        return;
    }
    // Goes by index because an Awake or OnEnable may add components and reallocate the vector.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(object._components[i])) {
            WakeIfActive(*behaviour);
        }
    }
}

void Runtime::OnDeactivated(GameObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(object._components[i])) {
            if (behaviour->Has(Behaviour::EnabledCalled)) {
                Disable(*behaviour);
            }
            // Deactivating the object stops its routines, even those of disabled behaviours.
            // Disabling a behaviour alone goes through Disable, which leaves them running.
            _routines.StopAll(behaviour);
        }
    }
}

void Runtime::BeginConstruction() { _constructionDepth++; }

void Runtime::EndConstruction() {
    // Scopes nest: going from depth 2 to 1 returns here, and the step to 0 wakes the behaviours. A
    // call at depth 0, as after a Reset inside a scope, does nothing.
    if (_constructionDepth == 0 || --_constructionDepth > 0) {
        return;
    }
    // Awake may create more objects; those are woken as they come, outside the scope.
    auto constructed = std::move(_constructed);
    _constructed.clear();
    // Held as refs and looked up at each turn, so a behaviour released by an earlier one's
    // callbacks is skipped.
    std::vector<Ref<Behaviour>> refs(constructed.begin(), constructed.end());
    for (const auto& ref : refs) {
        if (Behaviour* behaviour = ref.TryGet()) {
            WakeIfActive(*behaviour);
        }
    }
}

// --- the frame -----------------------------------------------------------------------------

void Runtime::Frame(double unscaledDeltaSeconds) {
    StampTime(unscaledDeltaSeconds);
    StepSystems(FramePhase::Input);
    // Fixed steps come before the Starts, so a behaviour started in this frame gets its first
    // FixedUpdate in a later one.
    RunFixedSteps();
    RunStarts();
    StepSystems(FramePhase::AfterStart);
    RunPhase(_updates, Behaviour::NoUpdate, &Behaviour::Update);
    _routines.ResumeFrameWaits();
    _tasks.Tick();
    RunPhase(_lateUpdates, Behaviour::NoLateUpdate, &Behaviour::LateUpdate);
    StepSystems(FramePhase::Animate);
    StepSystems(FramePhase::Draw);
    // Runs before destruction, so these routines can still reach objects whose destruction was
    // requested during the frame.
    _routines.ResumeEndOfFrameWaits();
    ProcessDestruction();
    StepSystems(FramePhase::SceneActivation);
}

void Runtime::StampTime(double unscaledDeltaSeconds) {
    TimeState& time = Time::State();
    // A negative delta counts as 0, so the clocks never run backwards from it.
    const double real = std::max(unscaledDeltaSeconds, 0.0);
    time.frameCount++;
    time.unscaledDeltaTime = static_cast<float>(real);
    time.unscaledTime += real;
    time.realtimeSinceStartup += real;
    // The cap applies before scaling and to scaled time alone: with a maximum of 0.1 and a time
    // scale of 0.5, a delta of 0.4 adds 0.05 to time but 0.4 to unscaledTime.
    const double scaled = std::min(real, static_cast<double>(time.maximumDeltaTime)) * time.timeScale;
    time.deltaTime = static_cast<float>(scaled);
    time.time += scaled;
}

void Runtime::RunFixedSteps() {
    TimeState& time = Time::State();
    if (time.timeScale <= 0.0f) {
        return;
    }
    // Catches up in whole steps and leaves the rest for later frames. With a step of 0.02,
    // fixedTime 0.10 and time 0.15, it steps to 0.12 and 0.14, then stops because 0.16 lies ahead.
    while (time.fixedTime + time.fixedDeltaTime <= time.time + kFixedStepTolerance) {
        time.fixedTime += time.fixedDeltaTime;
        time.inFixedStep = true;
        RunPhase(_fixedUpdates, Behaviour::NoFixedUpdate, &Behaviour::FixedUpdate);
        StepSystems(FramePhase::FixedStep);
        time.inFixedStep = false;
    }
}

void Runtime::RunStarts() {
    // Behaviours queued during this frame (or while these Starts run) wait for the next frame.
    const std::int64_t frame = Time::frameCount();
    _startsNow.clear();
    // The swap lets Start callbacks append to _pendingStarts without disturbing the list being
    // walked.
    std::swap(_startsNow, _pendingStarts);
    for (const PendingStart& pending : _startsNow) {
        // Puts this frame's entries back before any Start runs, so they stay ahead of those queued
        // by the Starts. An entry stamped with frame 7 is started in frame 8.
        if (pending.frame >= frame) {
            _pendingStarts.push_back(pending);
        }
    }
    for (const PendingStart& pending : _startsNow) {
        Behaviour* behaviour = pending.behaviour;
        if (pending.frame >= frame || !behaviour) {
            continue;
        }
        // Cleared before the checks; if it stayed set, QueueStart would refuse a behaviour that
        // was disabled now and enabled again later.
        behaviour->Set(Behaviour::StartQueued, false);
        if (behaviour->Has(Behaviour::Started) || !behaviour->isActiveAndEnabled()) {
            continue; // queued again when it is next enabled
        }
        // Set first, so a Start that throws is logged and not repeated.
        behaviour->Set(Behaviour::Started, true);
        Guarded([&] { behaviour->Start(); });
    }
    _startsNow.clear();
}

void Runtime::RunPhase(SerialList<Behaviour>& phase, std::uint8_t unusedFlag, void (Behaviour::*callback)()) {
    // By index: behaviours added by a callback join the loop, removed ones read as null.
    std::vector<Behaviour*>& list = phase.items();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour* behaviour = list[i];
        // The Started test guarantees that no update callback comes before Start. Activity is read
        // at each turn, so a behaviour disabled by an earlier one is skipped in the same phase.
        if (!behaviour || !behaviour->Has(Behaviour::Started) || !behaviour->isActiveAndEnabled()) {
            continue;
        }
        Guarded([&] { (behaviour->*callback)(); });
        if (behaviour->_unusedPhases & unusedFlag) {
            // Nulling keeps the indexes of the entries behind it, which this loop still has to
            // visit.
            list[i] = nullptr; // the base version ran: this behaviour has no such phase
            _needsCompaction = true;
        }
    }
}

// --- destruction ---------------------------------------------------------------------------

void Runtime::Destroy(Object& object, float delaySeconds) {
    // The delay counts in scaled time, and the object is not marked until it runs out, so an
    // immediate Destroy in the meantime still works.
    if (delaySeconds > 0.0f) {
        _delayedDestroys.push_back({Ref<Object>(&object), Time::timeAsDouble() + delaySeconds});
        return;
    }
    // Keeps repeated requests from queueing the same object twice.
    if (object.IsDestroyRequested()) {
        return;
    }
    object.MarkDestroyRequested();
    _destroyQueue.emplace_back(&object);
}

void Runtime::ProcessDestruction() {
    const double now = Time::timeAsDouble();
    // Moves entries still waiting to the front and due ones to the back, where they are handed to
    // Destroy and erased as one block. The ref is empty if the object has gone in the meantime.
    auto due = std::partition(_delayedDestroys.begin(), _delayedDestroys.end(),
                              [now](const DelayedDestroy& d) { return d.due - kElapsedTolerance > now; });
    for (auto it = due; it != _delayedDestroys.end(); ++it) {
        if (Object* object = it->object.TryGet()) {
            Destroy(*object, 0.0f);
        }
    }
    _delayedDestroys.erase(due, _delayedDestroys.end());

    // OnDestroy may destroy more objects; they go in this same pass.
    while (!_destroyQueue.empty()) {
        _destroyingNow.clear();
        // Requests made by OnDestroy land in the emptied queue, and the outer loop repeats until
        // no more arrive.
        std::swap(_destroyingNow, _destroyQueue);
        for (const auto& ref : _destroyingNow) {
            if (Object* object = ref.TryGet()) {
                DestroyNow(*object);
            }
        }
    }
    _destroyingNow.clear();
    CompactLists();
}

void Runtime::DestroyNow(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyGameObjectNow(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponentNow(*component);
    } else {
        for (const auto& entry : _systems) {
            entry.system->OnObjectReleased(object);
        }
        ObjectRegistry::Release(&object);
    }
}

// Children come before their parent: A with children B and C gives B, C, A, the order in which
// callbacks run and objects are released.
void Runtime::CollectPostOrder(GameObject& object, std::vector<GameObject*>& out) {
    for (Transform* child : object.transform().children()) {
        CollectPostOrder(child->gameObject(), out);
    }
    out.push_back(&object);
}

void Runtime::RunDestroyCallbacks(Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    // A behaviour that never had Awake gets neither OnDisable nor OnDestroy.
    if (!behaviour || !behaviour->Has(Behaviour::Awoken)) {
        return;
    }
    if (behaviour->Has(Behaviour::EnabledCalled)) {
        Disable(*behaviour);
    }
    _routines.StopAll(behaviour);
    Guarded([&] { behaviour->OnDestroy(); });
}

// Works in two passes: the callbacks of the whole subtree run first, while its objects still
// exist, and then the nodes are released one by one.
void Runtime::DestroyGameObjectNow(GameObject& object) {
    std::vector<GameObject*> doomed;
    CollectPostOrder(object, doomed);
    std::vector<Ref<GameObject>> refs(doomed.begin(), doomed.end());
    for (GameObject* node : doomed) {
        // Marks descendants too, so a Destroy call on one of them from a later callback is
        // ignored.
        node->MarkDestroyRequested();
        for (std::size_t i = 0; i < node->_components.size(); ++i) {
            RunDestroyCallbacks(*node->_components[i]);
        }
    }
    // Unlinks the top node alone; its descendants are released along with it.
    if (object.transform().parent() || object._sceneHandle != 0) {
        object.transform().DetachFromParent();
    }
    for (const auto& ref : refs) {
        GameObject* node = ref.TryGet();
        if (!node) {
            continue;
        }
        // Routines started by OnDestroy of a sibling are stopped with the rest.
        for (Component* component : node->_components) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
                _routines.StopAll(behaviour);
            }
        }
        // Taken out of the node first, so the loop does not depend on a list whose components are
        // being released.
        auto components = std::move(node->_components);
        node->_components.clear();
        for (Component* component : components) {
            ReleaseComponent(*component);
        }
        for (const auto& entry : _systems) {
            // Systems are told while the node is still valid, so they can compare or read it as
            // they drop their pointers.
            entry.system->OnObjectReleased(*node);
        }
        _gameObjects.Remove(node, node->_runtimeSerial);
        _needsCompaction = true;
        ObjectRegistry::Release(node);
    }
}

void Runtime::DestroyComponentNow(Component& component) {
    // A game object needs its Transform for as long as it lives, so this request is refused with
    // an error.
    if (&component == static_cast<Component*>(&component.transform())) {
        Log::Error("Can't destroy Transform component of '" + component.gameObject().name() +
                   "'. If you want to destroy the game object, please call Destroy on the game object instead.");
        return;
    }
    RunDestroyCallbacks(component);
    // Detached before the release, so the game object is not left with a pointer to a freed
    // component.
    component.gameObject().Detach(&component);
    ReleaseComponent(component);
}

void Runtime::ReleaseComponent(Component& component) {
    for (const auto& entry : _systems) {
        entry.system->OnObjectReleased(component);
    }
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (behaviour) {
        // Repeated here for routines that OnDestroy started and for behaviours that
        // RunDestroyCallbacks passed over because they were never awoken.
        _routines.StopAll(behaviour);
        for (auto* list : {&_updates, &_lateUpdates, &_fixedUpdates}) {
            list->Remove(behaviour, component._runtimeSerial);
        }
        if (behaviour->Has(Behaviour::StartQueued)) {
            for (auto& pending : _pendingStarts) {
                if (pending.behaviour == behaviour) {
                    // RunStarts skips null entries and CompactLists removes them later.
                    pending.behaviour = nullptr;
                }
            }
        }
        if (!_constructed.empty()) {
            EraseValue(_constructed, behaviour);
        }
    }
    for (auto& [type, query] : _typeQueries) {
        query.items.Remove(&component, component._runtimeSerial);
    }
    _components.Remove(&component, component._runtimeSerial);
    _needsCompaction = true;
    // Comes last, because the steps above still use the component's address and serial.
    ObjectRegistry::Release(&component);
}

void Runtime::CompactLists() {
    if (!_needsCompaction) {
        return;
    }
    // Shifts entries, so it must not run while RunPhase is walking a list by index;
    // ProcessDestruction calls it after the frame's phases.
    _gameObjects.Compact();
    _components.Compact();
    _updates.Compact();
    _lateUpdates.Compact();
    _fixedUpdates.Compact();
    for (auto& [type, query] : _typeQueries) {
        query.items.Compact();
    }
    _pendingStarts.erase(std::remove_if(_pendingStarts.begin(), _pendingStarts.end(),
                                        [](const PendingStart& p) { return p.behaviour == nullptr; }),
                         _pendingStarts.end());
    _needsCompaction = false;
}

// --- reset ---------------------------------------------------------------------------------

void Runtime::Reset() {
    // Open construction scopes and timed destroys are dropped, because every root is destroyed
    // below anyway.
    _constructionDepth = 0;
    _constructed.clear();
    _delayedDestroys.clear();
    // Roots first-to-last; each subtree goes with its callbacks, as at the end of a frame.
    std::vector<Ref<GameObject>> roots;
    // Roots are collected before any is destroyed, since destruction changes the list being read.
    for (GameObject* object : _gameObjects.items()) {
        if (object && !object->transform().parent()) {
            roots.emplace_back(object);
        }
    }
    for (const auto& root : roots) {
        if (GameObject* object = root.TryGet()) {
            Destroy(*object, 0.0f);
        }
    }
    // Runs the OnDisable and OnDestroy callbacks while systems, tasks and the clock still exist in
    // their old state. The clearing below must come after it.
    ProcessDestruction();
    // Removes what StopAll could not reach, such as routines started without an owner.
    _routines.Clear();
    _tasks.Clear();
    _destroyQueue.clear();
    _pendingStarts.clear();
    _typeQueries.clear();
    for (const auto& entry : _systems) {
        // Systems forget their state first and are destroyed right after; the next run starts with
        // an empty list.
        entry.system->OnReset();
    }
    _systems.clear();
    _scenes.Clear();
    Time::State() = TimeState{};
    // The thread that performs the reset becomes the main thread from here on.
    MainThreadQueue::SetMainThread(std::this_thread::get_id());
}

} // namespace Engine
