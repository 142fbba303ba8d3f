#pragma once
// A raw input event, as the front end (or a script) posts it. Events are queued and applied at
// the start of the next frame.
#include "engine/Input/KeyCode.h"
#include "engine/Math/Vector2.h"

namespace Engine {

struct InputEvent {
    enum class Kind {
        TouchPress,
        TouchMove,
        TouchRelease,
        TouchCancel,
        MouseMove,
        MousePress,
        MouseRelease,
        MouseScroll,
        KeyPress,
        KeyRelease,
    };

    Kind kind = Kind::MouseMove;
    /// Finger id for touches, button (0 left, 1 right, 2 middle) for the mouse.
    int id = 0;
    KeyCode key = KeyCode::None;
    /// Screen pixels for touches and the mouse; the scroll amount for MouseScroll.
    Vector2 position;

    static InputEvent Touch(Kind kind, int fingerId, Vector2 position) {
        return {kind, fingerId, KeyCode::None, position};
    }
    static InputEvent Mouse(Kind kind, int button, Vector2 position) { return {kind, button, KeyCode::None, position}; }
    static InputEvent Key(Kind kind, KeyCode key) { return {kind, 0, key, {}}; }
};

} // namespace Engine
