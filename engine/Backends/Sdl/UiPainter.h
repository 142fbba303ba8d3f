#pragma once
// Draws the UI draw list's items: plain rectangles, sprites (simple, nine-sliced, filled) and
// rich text, each clipped to its mask rectangle when a RectMask2D above it asks for one.
#include "engine/Backends/Sdl/DrawBatch.h"
#include "engine/Backends/Sdl/SpritePainter.h"
#include "engine/Backends/Sdl/TextPainter.h"
#include "engine/UI/UIDrawItem.h"

namespace Engine::Sdl {

class UiPainter {
  public:
    UiPainter(SDL_Renderer* renderer, DrawBatch& batch, SpritePainter& sprites, TextPainter& texts)
        : _renderer(renderer), _batch(batch), _sprites(sprites), _texts(texts) {}

    void Draw(const UIDrawItem& item);
    /// Lifts any clipping left by the last item; call when the UI is done for the picture.
    void EndClipping();

  private:
    void Clip(const UIDrawItem& item);
    void DrawImage(const UIDrawItem& item);
    void DrawText(const UIDrawItem& item);

    SDL_Renderer* _renderer;
    DrawBatch& _batch;
    SpritePainter& _sprites;
    TextPainter& _texts;
    bool _clipping = false;
    SDL_Rect _clip{};
};

} // namespace Engine::Sdl
