#pragma once
// Behaviour: a component with an enabled flag and the lifecycle callbacks.
//
// Lifecycle, as the runtime calls it:
//  - Awake: once, when the object is first active (inside Instantiate/AddComponent when it is),
//    after injection; then OnEnable when the behaviour is enabled.
//  - Start: once, in the start phase of the frame after the behaviour first became active and
//    enabled, before its first Update.
//  - Update / LateUpdate / FixedUpdate: every frame (fixed step) while active and enabled.
//  - OnDisable: when disabled or deactivated, and before OnDestroy when destroyed while enabled.
//  - OnDestroy: at the end of the frame in which the object was destroyed (only after Awake).
// Every callback is wrapped by the runtime's catch-and-log. Overrides must not call these base
// versions: the base Update/LateUpdate/FixedUpdate tell the runtime the phase is unused.
#include <cstdint>

#include "engine/Objects/Component.h"
#include "engine/Routines/Routine.h"

namespace Engine {

class Behaviour : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Goes up whenever any behaviour's enabled flag changes: what depends on which behaviours
    /// are enabled (a canvas's root) is still valid while it stays the same.
    static std::uint64_t EnabledStamp() { return _enabledStamp; }
    /// Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Runs the routine now up to its first wait; it then resumes with the frame until it ends,
    /// is stopped, or this behaviour's object is deactivated or destroyed.
    Coroutine StartCoroutine(Routine routine);
    /// Safe on an unset, finished or foreign handle.
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Behaviour() = default;

private:
    friend class Runtime;
    friend class GameObject;
    friend class RoutineScheduler;
    enum Flags : std::uint8_t {
        Awoken = 1 << 0,
        Started = 1 << 1,
        EnabledCalled = 1 << 2, // OnEnable ran and OnDisable has not yet
        StartQueued = 1 << 3,
    };
    enum UnusedPhase : std::uint8_t { NoUpdate = 1 << 0, NoLateUpdate = 1 << 1, NoFixedUpdate = 1 << 2 };

    bool Has(Flags flag) const { return (_flags & flag) != 0; }
    void Set(Flags flag, bool on) { _flags = on ? (_flags | flag) : (_flags & ~flag); }

    static inline std::uint64_t _enabledStamp = 0;
    bool _enabled = true;
    std::uint8_t _flags = 0;
    std::uint8_t _unusedPhases = 0;
    std::int32_t _routineCount = 0;
};

} // namespace Engine
