/*
 * Brings up SDL with a window and renderer, takes them down again, and answers for the picture's
 * size, refresh rate and content. Open runs the start-up steps in order and builds a Window only
 * once both window and renderer exist, so the other methods use them unchecked. Missing PNG or
 * font support is logged and does not stop it. Destroying a Window shuts down SDL as a whole, so
 * only one should be open at a time.
 */
#include "engine/Backends/Sdl/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/Platform/Log.h"

namespace Engine::Sdl {

namespace {

constexpr int kFallbackRefreshRate = 60;

// Tries a hardware renderer first, then whatever SDL has (the software one under a virtual X
// server). Vsync is asked for in both cases and granted only where the driver can wait.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
    const Uint32 sync = vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync)) {
        return renderer;
    }
    return SDL_CreateRenderer(window, -1, sync);
}

// Judges the renderer that was obtained, not the request, as CreateRenderer may have fallen back
// to another one. A renderer that gives no information counts as not waiting.
bool RendererWaitsForVsync(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) {
        return false;
    }
    // The software renderer reports the flag it was asked for without ever waiting.
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return !software && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

std::string SdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

// SDL falls back to drivers that draw nowhere when there is no display; those count as "no
// display" unless asked for by name (SDL_VIDEODRIVER), as tests and captures may do.
bool DrawsNowhereUnasked() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) {
        return true;
    }
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") {
        return false;
    }
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER set to "dummy" and that driver running, this is false and the window
    // opens; with the variable unset, the same driver is refused.
    return !asked || name != asked;
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SdlError("No display could be opened");
        return nullptr;
    }
    if (DrawsNowhereUnasked()) {
        error = "No display was found (SDL offers only its \"" + std::string(SDL_GetCurrentVideoDriver()) +
                "\" video driver).";
        SDL_Quit();
        return nullptr;
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        // The message is built before the clean-up, because SDL keeps just its latest error and
        // SDL_Quit may replace it.
        error = SdlError("The window could not be created");
        SDL_Quit();
        return nullptr;
    }
    SDL_Renderer* renderer = CreateRenderer(window, options.vsync);
    if (!renderer) {
        error = SdlError("The window has no renderer");
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    // SDL starts with blending off for plain drawing, which would make translucent colours
    // overwrite the picture.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // IMG_Init returns the set of formats that are ready, not an error code, hence the test of the
    // PNG bit.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        Log::Warning(std::string("PNG images are not available: ") + IMG_GetError());
    }
    if (TTF_Init() != 0) {
        Log::Warning(std::string("Fonts are not available: ") + TTF_GetError());
    }
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<Window>(new Window(window, renderer, RendererWaitsForVsync(renderer)));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, bool presentWaits)
    : _window(window), _renderer(renderer), _presentWaits(presentWaits) {}

Window::~Window() {
    // Open carries on when TTF_Init fails, so there may be nothing to quit here.
    if (TTF_WasInit() != 0) {
        TTF_Quit();
    }
    IMG_Quit();
    // The renderer goes before the window it draws in, and both before SDL itself.
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

Vector2 Window::DrawableSize() const {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) {
        SDL_GetWindowSize(_window, &width, &height);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vector2 Window::PointsToPixels() const {
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(_window, &pointsWide, &pointsHigh);
    const Vector2 pixels = DrawableSize();
    // A window without a size would mean dividing by zero, so it reports one pixel per point.
    if (pointsWide <= 0 || pointsHigh <= 0) {
        return Vector2::one();
    }
    // A window 540 points wide with an output of 1080 pixels gives 2.
    return {pixels.x / static_cast<float>(pointsWide), pixels.y / static_cast<float>(pointsHigh)};
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(_window);
    // SDL reports 0 for an unspecified rate, which is treated like a failed query, so the result
    // is above zero in every case.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
        return kFallbackRefreshRate;
    }
    return mode.refresh_rate;
}

bool Window::SavePicture(const std::string& path) const {
    const Vector2 size = DrawableSize();
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(SdlError("The screenshot could not be made"));
        return false;
    }
    // SDL writes straight into the surface's memory, so the format and pitch given here must be
    // the surface's own.
    bool saved = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    if (!saved) {
        Log::Error(SdlError("The window's picture could not be read"));
    } else if (IMG_SavePNG(surface, path.c_str()) != 0) {
        Log::Error(std::string("The screenshot could not be saved to ") + path + ": " + IMG_GetError());
        saved = false;
    }
    // Reached after success and failure alike, so the surface is freed once on either path.
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace Engine::Sdl
