#pragma once
// The runtime: owns the frame and the bookkeeping of the object model.
//
// One frame, in this order:
//   1. time is stamped; input is sampled (systems, FramePhase::Input)
//   2. fixed steps, as many as scaled time requires: FixedUpdate, then FramePhase::FixedStep
//   3. Start for behaviours that became active and enabled before this frame, then
//      FramePhase::AfterStart, then Update
//   4. routines waiting on time, frames or predicates
//   5. task continuations (the main-thread queue, then task waits)
//   6. LateUpdate
//   7. FramePhase::Animate, then FramePhase::Draw
//   8. routines waiting for the end of the frame
//   9. delayed destroys that are due, then destruction of every marked object
//  10. FramePhase::SceneActivation
// Within a phase, behaviours are called in creation order and every call is wrapped: an
// exception is logged at error level and the frame goes on with the next call.
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Routines/RoutineScheduler.h"
#include "engine/Runtime/EngineSystem.h"
#include "engine/Runtime/SerialList.h"
#include "engine/Scenes/SceneRegistry.h"
#include "engine/Tasks/TaskScheduler.h"

namespace Engine {

class Behaviour;
class Component;
class GameObject;

class Runtime {
public:
    static Runtime& Instance();

    /// Destroys every object (with OnDisable/OnDestroy), every routine, task wait, scene and
    /// system state, and resets time. Leaves a fresh runtime with no scene.
    void Reset();
    /// Runs one frame of `unscaledDeltaSeconds` real time.
    void Frame(double unscaledDeltaSeconds);

    SceneRegistry& Scenes() { return _scenes; }
    RoutineScheduler& Routines() { return _routines; }
    TaskScheduler& Tasks() { return _tasks; }

    /// The system of type T, created (and stepped from then on) on first use.
    template <typename T>
    T& System() {
        const std::type_index key(typeid(T));
        for (const auto& entry : _systems) {
            if (entry.type == key) {
                return static_cast<T&>(*entry.system);
            }
        }
        auto owned = std::make_unique<T>();
        T& system = *owned;
        AddSystem(key, std::move(owned));
        return system;
    }

    /// Scene-wide finds over live components in creation order, through a per-type index.
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (Component* component : TypeIndex(typeid(T), &Matches<T>).items()) {
            if (component && (includeInactive || IsActive(*component))) {
                found.push_back(dynamic_cast<T*>(component));
            }
        }
        return found;
    }
    /// FindObjectsOfType without building a list, for systems that walk a type every frame:
    /// visit(T&) for each one found, in the same order. Objects made during the walk wait for
    /// the next one, as they would after a find.
    template <typename T, typename F>
    void ForEachObjectOfType(F&& visit, bool includeInactive = false) {
        const std::vector<Component*>& items = TypeIndex(typeid(T), &Matches<T>).items();
        const std::size_t count = items.size();
        for (std::size_t i = 0; i < count && i < items.size(); ++i) {
            Component* component = items[i];
            if (component && (includeInactive || IsActive(*component))) {
                visit(*dynamic_cast<T*>(component));
            }
        }
    }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) {
        for (Component* component : TypeIndex(typeid(T), &Matches<T>).items()) {
            if (component && (includeInactive || IsActive(*component))) {
                return dynamic_cast<T*>(component);
            }
        }
        return nullptr;
    }
    /// Every live game object in creation order (nulls are possible mid-frame).
    const std::vector<GameObject*>& GameObjects() const { return _gameObjects.items(); }

    void Destroy(Object& object, float delaySeconds);
    /// While a construction scope is open, new components are not woken; closing the outermost
    /// scope wakes them in creation order (used to inject a template's copy before its Awake).
    void BeginConstruction();
    void EndConstruction();
    bool InConstruction() const { return _constructionDepth > 0; }

    // Object-model bookkeeping, called by GameObject, Behaviour and Transform.
    void OnGameObjectCreated(GameObject& object);
    void OnComponentAttached(Component& component);
    void WakeIfActive(Behaviour& behaviour);
    void OnBehaviourEnabledChanged(Behaviour& behaviour);
    void OnActivated(GameObject& object);
    void OnDeactivated(GameObject& object);

private:
    Runtime();

    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<IEngineSystem> system;
    };
    struct TypeQuery {
        bool (*matches)(Component*);
        SerialList<Component> items;
    };
    struct PendingStart {
        Behaviour* behaviour;
        std::int64_t frame;
    };
    struct DelayedDestroy {
        Ref<Object> object;
        double due;
    };

    template <typename T>
    static bool Matches(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    static bool IsActive(const Component& component);

    void AddSystem(std::type_index type, std::unique_ptr<IEngineSystem> system);
    void StepSystems(FramePhase phase);
    SerialList<Component>& TypeIndex(std::type_index type, bool (*matches)(Component*));

    void StampTime(double unscaledDeltaSeconds);
    void RunFixedSteps();
    void RunStarts();
    void RunPhase(SerialList<Behaviour>& list, std::uint8_t unusedFlag, void (Behaviour::*callback)());
    void Awake(Behaviour& behaviour);
    void Enable(Behaviour& behaviour);
    void Disable(Behaviour& behaviour);
    void QueueStart(Behaviour& behaviour);

    void ProcessDestruction();
    void DestroyNow(Object& object);
    void DestroyGameObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void CollectPostOrder(GameObject& object, std::vector<GameObject*>& out);
    void RunDestroyCallbacks(Component& component);
    void ReleaseComponent(Component& component);
    void CompactLists();

    SceneRegistry _scenes;
    RoutineScheduler _routines;
    TaskScheduler _tasks;
    std::vector<SystemEntry> _systems;
    std::vector<IEngineSystem*> _systemSnapshot;
    bool _steppingSystems = false;

    std::uint64_t _nextSerial = 1;
    SerialList<GameObject> _gameObjects;
    SerialList<Component> _components;
    SerialList<Behaviour> _updates;
    SerialList<Behaviour> _lateUpdates;
    SerialList<Behaviour> _fixedUpdates;
    std::vector<PendingStart> _pendingStarts;
    std::vector<PendingStart> _startsNow;
    std::unordered_map<std::type_index, TypeQuery> _typeQueries;

    std::vector<Ref<Object>> _destroyQueue;
    std::vector<Ref<Object>> _destroyingNow;
    std::vector<DelayedDestroy> _delayedDestroys;
    std::vector<Behaviour*> _constructed;
    int _constructionDepth = 0;
    bool _needsCompaction = false;
};

/// RAII form of Begin/EndConstruction.
class ConstructionScope {
public:
    ConstructionScope() { Runtime::Instance().BeginConstruction(); }
    ~ConstructionScope() { Runtime::Instance().EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Instance().FindObjectOfType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Instance().FindObjectsOfType<T>(includeInactive);
}

} // namespace Engine
