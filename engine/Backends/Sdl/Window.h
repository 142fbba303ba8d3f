#pragma once
// The desktop window and its SDL2 renderer. Everything is drawn in drawable pixels, which on a
// high-DPI display are more than the window's points; mouse positions arrive in points and are
// scaled with PointsToPixels.
#include <memory>
#include <string>

#include "engine/Math/Vector2.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Engine::Sdl {

struct WindowOptions {
    std::string title = "Velmorine";
    /// Size in window points; portrait by default.
    int width = 540;
    int height = 960;
    bool vsync = true;
};

class Window {
  public:
    /// Starts SDL's video and opens the window; nullptr (with the reason in `error`) when no
    /// display can be opened.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdlWindow() const { return _window; }
    SDL_Renderer* renderer() const { return _renderer; }

    /// Size of the picture in pixels (the renderer's output).
    Vector2 DrawableSize() const;
    /// Drawable pixels per window point, per axis (1 on ordinary displays).
    Vector2 PointsToPixels() const;
    /// The display's refresh rate in frames per second; 60 when the display does not say.
    int RefreshRate() const;
    /// True when the renderer says presenting waits for the display (vsync was granted); some
    /// drivers say so and do not wait.
    bool PresentWaits() const { return _presentWaits; }

    /// Saves the current picture (call before presenting) as PNG; false with a logged error.
    bool SavePicture(const std::string& path) const;

  private:
    Window(SDL_Window* window, SDL_Renderer* renderer, bool presentWaits);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _presentWaits = false;
};

} // namespace Engine::Sdl
