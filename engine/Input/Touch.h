#pragma once
#include "engine/Input/TouchPhase.h"
#include "engine/Math/Vector2.h"

namespace Engine {

/// One finger on the touchscreen, as seen this frame.
struct Touch {
    int fingerId = 0;
    /// Screen pixels from the bottom-left corner, y up.
    Vector2 position;
    /// Movement since the previous frame.
    Vector2 deltaPosition;
    /// Where the finger first touched.
    Vector2 startPosition;
    TouchPhase phase = TouchPhase::None;
    int tapCount = 0;
};

} // namespace Engine
