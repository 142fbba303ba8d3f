#pragma once
// The picture the window would show, painted without a window or a display: SDL's software
// renderer draws into a surface of the engine's screen size. For headless runs that want a
// screenshot, and for tests of the drawing.
#include <string>

namespace Engine::Sdl {

class OffscreenPicture {
  public:
    /// Paints the current state at Screen::width() x Screen::height() and saves it as PNG;
    /// false (logged) when the picture cannot be made or written.
    static bool Save(const std::string& path);
};

} // namespace Engine::Sdl
