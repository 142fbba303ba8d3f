/*
 * Paints the current state into a memory surface with a temporary painter and writes it out as
 * PNG. The surface has to outlive the renderer, and the renderer the painter, which fixes the
 * order of the clean-up.
 */
#include "engine/Backends/Sdl/OffscreenPicture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/Backends/Sdl/FramePainter.h"
#include "engine/Platform/Log.h"
#include "engine/Rendering/Screen.h"

namespace Engine::Sdl {

bool OffscreenPicture::Save(const std::string& path) {
    const int width = Screen::width();
    const int height = Screen::height();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    // Catches a failed surface as well as a failed renderer; SDL_FreeSurface accepts null.
    if (!renderer) {
        Log::Error(std::string("The picture could not be painted: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return false;
    }
    // Counted: this pairs with the window's own TTF_Init when one is open.
    const bool fonts = TTF_Init() == 0;
    {
        // The painter's textures belong to the renderer and go before it.
        FramePainter painter(renderer);
        painter.Paint({static_cast<float>(width), static_cast<float>(height)});
        // SDL may hold drawing commands back, so they are flushed before the surface's pixels are
        // read.
        SDL_RenderFlush(renderer);
    }
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) {
        Log::Error("The picture could not be saved to " + path + ": " + IMG_GetError());
    }
    // Quits only after a successful init, which keeps SDL_ttf's count balanced.
    if (fonts) {
        TTF_Quit();
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace Engine::Sdl
