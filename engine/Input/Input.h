#pragma once
// Input: the frame's input state, as the input system sampled it at the start of the frame.
// Positions are screen pixels from the bottom-left corner, y up. Reading input never consumes
// it: the UI's event system and the game's own touch listeners see the same state.
#include "engine/Input/InputEvent.h"
#include "engine/Input/InputSystem.h"
#include "engine/Input/KeyCode.h"
#include "engine/Input/Touch.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

#include <array>

namespace Engine {

class Input {
  public:
    /// Fingers on the screen this frame (touches in a phase other than None).
    static int touchCount();
    /// The index-th touch in slot order; a touch with phase None when index is out of range.
    static Touch GetTouch(int index);
    /// Every slot of the touchscreen, held or free.
    static const std::array<Touch, InputSystem::kTouchSlots>& touchSlots();
    /// A touchscreen is present (set by the front end, or by the first touch event).
    static bool touchSupported();
    static bool mousePresent();
    /// z is 0.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    /// 0 left, 1 right, 2 middle; false for any other button.
    static bool GetMouseButton(int button);
    /// True only in the frame the button went down.
    static bool GetMouseButtonDown(int button);
    /// True only in the frame the button went up.
    static bool GetMouseButtonUp(int button);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// A key or mouse button is held.
    static bool anyKey();
    static bool anyKeyDown();

    /// Queues a raw event for the next frame (front ends and scripted input).
    static void Post(const InputEvent& event);
};

} // namespace Engine
