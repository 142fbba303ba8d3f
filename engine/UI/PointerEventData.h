#pragma once
#include "engine/Math/Vector2.h"

namespace Engine {

/// One pointer's event: a finger (its finger id) or the mouse (EventSystem::kMousePointerId).
struct PointerEventData {
    int pointerId = 0;
    /// Screen pixels from the bottom-left corner, y up.
    Vector2 position;
    /// Movement since the last event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
};

} // namespace Engine
