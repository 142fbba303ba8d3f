/*
 * Connects a behaviour's enabled flag, frame phases and coroutines to the shared Runtime.
 */
#include "engine/Objects/Behaviour.h"

#include "engine/Objects/GameObject.h"
#include "engine/Platform/Log.h"
#include "engine/Runtime/Runtime.h"

namespace Engine {

// These base bodies run when a subclass has no override, and record that the phase does nothing.
// An override that calls its base version sets the flag too.
void Behaviour::Update() { _unusedPhases |= NoUpdate; }
void Behaviour::LateUpdate() { _unusedPhases |= NoLateUpdate; }
void Behaviour::FixedUpdate() { _unusedPhases |= NoFixedUpdate; }

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // Stamp and flag change before Runtime is notified, so it sees the new state.
    ++_enabledStamp;
    Runtime::Instance().OnBehaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return _enabled && gameObject().activeInHierarchy(); }

Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + gameObject().name() + "' is inactive!");
        return {};
    }
    // Passing this as owner lets StopAllCoroutines find the routine later.
    return Runtime::Instance().Routines().Start(std::move(routine), this);
}

void Behaviour::StopCoroutine(const Coroutine& routine) { Runtime::Instance().Routines().Stop(routine); }

void Behaviour::StopAllCoroutines() { Runtime::Instance().Routines().StopAll(this); }

} // namespace Engine
