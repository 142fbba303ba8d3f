#pragma once
// Paints one picture of the current state: the camera's background, the world in the render
// queue's order (world-drawn canvases sorted among the renderers), then the overlay canvases
// by their sorting order.
#include "engine/Backends/Sdl/DrawBatch.h"
#include "engine/Backends/Sdl/SpritePainter.h"
#include "engine/Backends/Sdl/TextCache.h"
#include "engine/Backends/Sdl/TextPainter.h"
#include "engine/Backends/Sdl/TextureCache.h"
#include "engine/Backends/Sdl/UiPainter.h"
#include "engine/Backends/Sdl/WorldPainter.h"

namespace Engine::Sdl {

class FramePainter {
  public:
    explicit FramePainter(SDL_Renderer* renderer);

    /// Draws into the renderer's back buffer (nothing is presented).
    void Paint(Vector2 pictureSize);
    /// Ends the frame's use of cached text (textures unused for a while are released).
    void EndFrame() { _texts.EndFrame(); }

  private:
    void Clear(const Camera* camera);

    SDL_Renderer* _renderer;
    TextureCache _textures;
    TextCache _texts;
    DrawBatch _batch;
    SpritePainter _sprites;
    TextPainter _textPainter;
    WorldPainter _world;
    UiPainter _ui;
};

} // namespace Engine::Sdl
