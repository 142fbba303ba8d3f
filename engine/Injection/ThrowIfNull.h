#pragma once
#include "engine/Platform/Errors.h"

namespace Engine {

/// Gives `value` back, or throws ArgumentNullError naming the parameter when it is null (an
/// engine Ref counts as null when unset or destroyed). Constructors call it once per
/// parameter, in parameter order, so the first missing one is named:
///     _eventBus = Engine::ThrowIfNull(std::move(eventBus), "eventBus");
template <typename P>
P ThrowIfNull(P value, const char* parameterName) {
    if (!value) {
        throw ArgumentNullError(parameterName);
    }
    return value;
}

} // namespace Engine
