#pragma once
// Turns the window system's events into the engine's: mouse, wheel, keys and touchscreen
// fingers become raw input events posted to the input system (in drawable pixels from the
// bottom-left, y up); focus and minimising become Application notifications.
//
// Only direct touch devices (touchscreens) count as touch: a touchpad's fingers would tell the
// game a touchscreen is present and make it ignore the mouse. Mouse events that SDL makes up
// from touches are dropped, since the touches themselves are posted.
#include <map>

#include <SDL.h>

#include "engine/Backends/Sdl/Window.h"
#include "engine/Input/KeyCode.h"

namespace Engine::Sdl {

class InputBridge {
  public:
    explicit InputBridge(const Window& window);

    /// Handles every pending window event; false once the window was asked to close.
    bool Pump();

    /// The engine's key for an SDL key; KeyCode::None for keys the engine does not name.
    static KeyCode ToKeyCode(SDL_Keycode key);

  private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    Vector2 FromWindowPoint(int x, int y) const;
    Vector2 FromNormalised(float x, float y) const;
    /// Small, stable finger ids: the lowest one not held by another finger.
    int FingerId(SDL_FingerID finger);

    const Window& _window;
    std::map<SDL_FingerID, int> _fingers;
    bool _closeRequested = false;
    bool _minimised = false;
};

} // namespace Engine::Sdl
