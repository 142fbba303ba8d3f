/*
 * Drains SDL's event queue once per frame and posts what the engine understands as raw input or
 * application notifications. Pump reports the available devices, then Handle sends each event to
 * the handler for its group, which filters it and converts buttons, keys and positions. State kept
 * between events is small: which engine id each finger holds, whether the window is minimised and
 * whether closing was requested. Positions are worked out from the window's current size, so the
 * window must outlive the bridge.
 */
#include "engine/Backends/Sdl/InputBridge.h"

#include <set>

#include "engine/Input/Input.h"
#include "engine/Platform/Application.h"
#include "engine/Runtime/Runtime.h"

namespace Engine::Sdl {

namespace {

// Direct devices are those whose touches land on the picture itself; a touchpad reports another
// type.
bool IsTouchscreen(SDL_TouchID device) {
    return SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT;
}

bool AnyTouchscreen() {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (IsTouchscreen(SDL_GetTouchDevice(i))) {
            return true;
        }
    }
    return false;
}

// SDL counts left, middle, right, while the engine's order here is left, right, middle. Other
// buttons give -1, which HandleMouse drops.
int MouseButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

InputBridge::InputBridge(const Window& window) : _window(window) {}

bool InputBridge::Pump() {
    // Told every frame, since a runtime reset forgets it and a touchscreen can be plugged in.
    auto& input = Runtime::Instance().System<InputSystem>();
    input.SetMousePresent(true);
    input.SetTouchSupported(AnyTouchscreen());
    SDL_Event event;
    // The queue is emptied even after a close request, so events behind it are still delivered.
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
    // The flag is never cleared, so each later call returns false as well.
    return !_closeRequested;
}

// SDL_Event is a union: the event's type decides which member may be read, so a new case must pass
// on the member that matches it.
void InputBridge::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        _closeRequested = true;
        return;
    case SDL_WINDOWEVENT:
        HandleWindow(event.window);
        return;
    case SDL_APP_WILLENTERBACKGROUND:
        Application::NotifyPauseChanged(true);
        return;
    case SDL_APP_DIDENTERFOREGROUND:
        Application::NotifyPauseChanged(false);
        return;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        HandleMouse(event);
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.tfinger);
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        return;
    default:
        return;
    }
}

void InputBridge::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    // SDL sends SDL_QUIT when its last window closes; this case also covers closing a window while
    // another is still open.
    case SDL_WINDOWEVENT_CLOSE:
        _closeRequested = true;
        return;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Application::NotifyFocusChanged(true);
        return;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Application::NotifyFocusChanged(false);
        return;
    case SDL_WINDOWEVENT_MINIMIZED:
        _minimised = true;
        Application::NotifyPauseChanged(true);
        return;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // Windows are also shown or maximised without having been minimised. The flag makes sure a
        // resume is sent only after a matching pause, and once when several of these events follow
        // each other.
        if (_minimised) {
            _minimised = false;
            Application::NotifyPauseChanged(false);
        }
        return;
    default:
        return;
    }
}

void InputBridge::HandleMouse(const SDL_Event& event) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            Input::Post(InputEvent::Mouse(Kind::MouseMove, 0, FromWindowPoint(event.motion.x, event.motion.y)));
        }
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = MouseButton(event.button.button);
        // Drops clicks SDL derived from a touch and buttons the engine has no number for.
        if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) {
            return;
        }
        const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::MousePress : Kind::MouseRelease;
        Input::Post(InputEvent::Mouse(kind, button, FromWindowPoint(event.button.x, event.button.y)));
        return;
    }
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
            // Wheel amounts: x to the right, y away from the user, as the engine reads them.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // For a scroll the vector carries the wheel's amounts, not a position, so it is not
            // converted to pixels.
            Input::Post(
                InputEvent::Mouse(Kind::MouseScroll, 0, Vector2(event.wheel.preciseX, event.wheel.preciseY) * flip));
        }
        return;
    default:
        return;
    }
}

void InputBridge::HandleFinger(const SDL_TouchFingerEvent& event) {
    if (!IsTouchscreen(event.touchId)) {
        return;
    }
    using Kind = InputEvent::Kind;
    // Handle passes on just three finger types, so whatever is neither down nor up is a move.
    const Kind kind = event.type == SDL_FINGERDOWN ? Kind::TouchPress
                      : event.type == SDL_FINGERUP ? Kind::TouchRelease
                                                   : Kind::TouchMove;
    // The id is looked up before the release frees it, so the release carries the same id as the
    // press.
    const int id = FingerId(event.fingerId);
    Input::Post(InputEvent::Touch(kind, id, FromNormalised(event.x, event.y)));
    if (kind == Kind::TouchRelease) {
        _fingers.erase(event.fingerId);
    }
}

// SDL's finger ids can be large and arbitrary, so each finger down is given a small one that it
// keeps until released. With 0 and 2 held, a new finger gets 1; when 0 lifts, the others keep
// their ids and the next finger gets 0.
int InputBridge::FingerId(SDL_FingerID finger) {
    const auto found = _fingers.find(finger);
    if (found != _fingers.end()) {
        return found->second;
    }
    std::set<int> taken;
    for (const auto& [sdlFinger, id] : _fingers) {
        taken.insert(id);
    }
    int id = 0;
    while (taken.count(id) != 0) {
        ++id;
    }
    // A finger first seen moving (pressed before the window had focus) gets an id all the same.
    _fingers.emplace(finger, id);
    return id;
}

void InputBridge::HandleKey(const SDL_KeyboardEvent& event) {
    // The system repeats key-down events while a key is held; dropping them leaves one press and
    // one release.
    if (event.repeat != 0) {
        return;
    }
    const KeyCode key = ToKeyCode(event.keysym.sym);
    if (key == KeyCode::None) {
        return;
    }
    Input::Post(
        InputEvent::Key(event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyPress : InputEvent::Kind::KeyRelease, key));
}

// Mouse events arrive in window points from the top-left, which are larger than pixels on a
// high-density display. With a scale of 2 and a drawable height of 1440, y = 0 becomes 1439 and y
// = 719 becomes 1.
Vector2 InputBridge::FromWindowPoint(int x, int y) const {
    const Vector2 scale = _window.PointsToPixels();
    const float height = _window.DrawableSize().y;
    // Row r from the top is the pixel [H - 1 - r, H - r) from the bottom: a click on the top row
    // lands inside the screen, as a pixel's lower-left corner names the pixel.
    return {static_cast<float>(x) * scale.x, height - 1.0f - static_cast<float>(y) * scale.y};
}

// SDL gives finger positions as fractions of the window with y down, so no point scale is needed.
// At a height of 1000, y = 0.25 becomes 750.
Vector2 InputBridge::FromNormalised(float x, float y) const {
    const Vector2 size = _window.DrawableSize();
    return {x * size.x, (1.0f - y) * size.y};
}

KeyCode InputBridge::ToKeyCode(SDL_Keycode key) {
    // SDL names a letter key by its lower-case code whether or not Shift is held, so one range
    // covers all letters.
    const bool letter = key >= SDLK_a && key <= SDLK_z;
    const bool digit = key >= SDLK_0 && key <= SDLK_9;
    const bool punctuation = key == SDLK_SPACE || key == SDLK_COMMA || key == SDLK_MINUS || key == SDLK_PERIOD ||
                             key == SDLK_SLASH || key == SDLK_EQUALS;
    const bool control = key == SDLK_BACKSPACE || key == SDLK_TAB || key == SDLK_RETURN || key == SDLK_PAUSE ||
                         key == SDLK_ESCAPE || key == SDLK_DELETE;
    if (letter || digit || punctuation || control) {
        // These SDL keys are their ASCII codes, as the engine's are.
        return static_cast<KeyCode>(key);
    }
    // Relies on the function keys being consecutive in both sets: F3 is two after F1 in each.
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    // SDL builds these codes from scancodes with a high bit set, outside ASCII, so they are mapped
    // one by one.
    switch (key) {
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_INSERT:
        return KeyCode::Insert;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    // HandleKey posts nothing for None, so unnamed keys never reach the engine.
    default:
        return KeyCode::None;
    }
}

} // namespace Engine::Sdl
