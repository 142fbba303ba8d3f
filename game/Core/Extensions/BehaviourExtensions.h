#pragma once
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"

namespace Core::Extensions::BehaviourExtensions {

/// Stops the routine only when the component still exists and a routine handle is present.
template <typename T>
void StopCoroutineSafe(const Engine::Ref<T>& component, Engine::Coroutine& routine) {
    if (component && routine.IsSet()) {
        component->StopCoroutine(routine);
    }
}

} // namespace Core::Extensions::BehaviourExtensions
