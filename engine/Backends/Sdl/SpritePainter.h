#pragma once
// Draws one sprite into a screen quad: its image region (textures cached by path) or, for a
// sprite without an image, its drawn shape. Nine-slice drawing keeps a sprite's borders at
// their size while the middle stretches.
#include <vector>

#include "engine/Backends/Sdl/DrawBatch.h"
#include "engine/Backends/Sdl/FillGeometry.h"
#include "engine/Backends/Sdl/TextureCache.h"
#include "engine/Rendering/Sprite.h"

namespace Engine::Sdl {

class SpritePainter {
  public:
    SpritePainter(DrawBatch& batch, TextureCache& textures) : _batch(batch), _textures(textures) {}

    /// Corners in screen points: bottom-left, bottom-right, top-right, top-left. The colour
    /// multiplies the image (shape sprites: pass the full draw colour, shape colour included).
    /// With `fill`, only the parts of the sprite inside those regions are drawn.
    void Draw(const Sprite& sprite, const Vector2 (&corners)[4], Color color, bool flipX = false, bool flipY = false,
              const std::vector<FillGeometry::Region>* fill = nullptr);
    void DrawRect(const Sprite& sprite, const Rect& rect, Color color);
    /// Nine-slice: the sprite's borders drawn `borderScale` screen pixels per sprite pixel.
    /// A sprite without borders, or a shape, is drawn stretched.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale);
    /// The sprite's image size in pixels: its texture rect, or the whole image when that rect
    /// is empty; the texture rect's size for shapes.
    Vector2 PixelSize(const Sprite& sprite);

  private:
    /// The texture region in 0..1 with v down; false when the image cannot be drawn.
    bool Region(const Sprite& sprite, const LoadedTexture*& texture, Rect& uv);

    DrawBatch& _batch;
    TextureCache& _textures;
};

} // namespace Engine::Sdl
