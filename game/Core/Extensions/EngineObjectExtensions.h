#pragma once
#include "engine/Objects/Ref.h"

namespace Core::Extensions::EngineObjectExtensions {

/// True when the object exists and has not been destroyed.
template <typename T>
bool IsValid(const Engine::Ref<T>& object) {
    return object.IsAlive();
}

} // namespace Core::Extensions::EngineObjectExtensions
