/*
 * Turns a sprite and a screen quad into tinted triangles in the shared draw batch. Draw is the
 * general path: it takes the unit square or the shape's triangles, cuts them by an optional fill
 * and maps them onto the quad. DrawRect feeds it an upright rectangle, while DrawSliced emits nine
 * quads itself and falls back to DrawRect when it cannot slice. Screen y grows upwards but v grows
 * downwards, so both paths pair the lower screen edge with the larger v.
 */
#include "engine/Backends/Sdl/SpritePainter.h"

#include <algorithm>

namespace Engine::Sdl {

namespace {

// The order must match the one Draw expects, because Draw takes its u axis from corners 0 and 1
// and its v axis from corners 0 and 3.
void RectCorners(const Rect& rect, Vector2 (&corners)[4]) {
    corners[0] = {rect.xMin(), rect.yMin()};
    corners[1] = {rect.xMax(), rect.yMin()};
    corners[2] = {rect.xMax(), rect.yMax()};
    corners[3] = {rect.xMin(), rect.yMax()};
}

} // namespace

// Divides the sprite's pixel rect by the texture's size: a 64x32 rect at (64, 32) in a 256x128
// texture gives (0.25, 0.25, 0.25, 0.25). The size check comes first because it guards those
// divisions. On false, `texture` is already set but `uv` is untouched.
bool SpritePainter::Region(const Sprite& sprite, const LoadedTexture*& texture, Rect& uv) {
    texture = &_textures.Get(sprite.texturePath());
    if (!texture->texture || texture->size.x <= 0.0f || texture->size.y <= 0.0f) {
        return false;
    }
    const Rect pixels = sprite.textureRect();
    if (pixels.width <= 0.0f || pixels.height <= 0.0f) {
        uv = Rect(0.0f, 0.0f, 1.0f, 1.0f);
    } else {
        uv = Rect(pixels.x / texture->size.x, pixels.y / texture->size.y, pixels.width / texture->size.x,
                  pixels.height / texture->size.y);
    }
    return true;
}

// Shapes keep their own size even when it is zero, since they have no texture to ask.
Vector2 SpritePainter::PixelSize(const Sprite& sprite) {
    const Vector2 own = sprite.pixelSize();
    if (!sprite.hasImage() || (own.x > 0.0f && own.y > 0.0f)) {
        return own;
    }
    return _textures.Get(sprite.texturePath()).size;
}

void SpritePainter::Draw(const Sprite& sprite, const Vector2 (&corners)[4], Color color, bool flipX, bool flipY,
                         const std::vector<FillGeometry::Region>* fill) {
    const LoadedTexture* texture = nullptr;
    Rect region(0.0f, 0.0f, 1.0f, 1.0f);
    if (sprite.hasImage() && !Region(sprite, texture, region)) {
        return;
    }
    // The two axes span the quad from corner 0, so corner 2 is never read and the quad is treated
    // as a parallelogram. Rotation and squash are carried by the axes.
    const Vector2 uAxis = corners[1] - corners[0];
    const Vector2 vAxis = corners[3] - corners[0];
    std::vector<UnitTriangle> triangles =
        texture ? ShapeGeometry::Square()
                : ShapeGeometry::Triangles(sprite.shape(), {uAxis.magnitude(), vAxis.magnitude()});
    if (fill) {
        triangles = FillGeometry::Clip(triangles, *fill);
    }
    // A flip swaps the texture edges and leaves the geometry alone, so a fill still cuts the same
    // part of the screen quad.
    const float left = flipX ? region.xMax() : region.xMin();
    const float right = flipX ? region.xMin() : region.xMax();
    // The image's top row (smaller v) goes to the quad's top edge unless flipped.
    const float top = flipY ? region.yMax() : region.yMin();
    const float bottom = flipY ? region.yMin() : region.yMax();
    _batch.SetTexture(texture ? texture->texture : nullptr);
    for (const UnitTriangle& triangle : triangles) {
        Vector2 points[3];
        Vector2 uv[3];
        for (int i = 0; i < 3; ++i) {
            const Vector2 unit = triangle.points[i];
            // Position and texture coordinate come from the same unit point, so a triangle cut by
            // a fill shows just its part of the image instead of squeezing the whole into it.
            points[i] = corners[0] + uAxis * unit.x + vAxis * unit.y;
            uv[i] = {left + (right - left) * unit.x, bottom + (top - bottom) * unit.y};
        }
        _batch.AddTriangle(points, color, uv);
    }
}

void SpritePainter::DrawRect(const Sprite& sprite, const Rect& rect, Color color) {
    Vector2 corners[4];
    RectCorners(rect, corners);
    Draw(sprite, corners, color);
}

void SpritePainter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
    const Vector4 border = sprite.border();
    const LoadedTexture* texture = nullptr;
    Rect uv;
    const bool hasBorder = border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f;
    // Region runs last because it needs an image. When it fails, DrawRect ends in Draw, which
    // meets the same failure and draws nothing.
    if (!hasBorder || !sprite.hasImage() || !Region(sprite, texture, uv)) {
        DrawRect(sprite, rect, color);
        return;
    }
    // Both components are positive here: PixelSize returns the sprite's own size only if it is
    // positive, and otherwise the texture size that Region has just checked. The divisions below
    // rely on that.
    const Vector2 pixels = PixelSize(sprite);
    // Borders: left, bottom, right, top in sprite pixels; shrunk together when the rect is
    // smaller than the two borders of an axis.
    const float fitX = std::min(1.0f, rect.width / std::max((border.x + border.z) * borderScale, 1e-6f));
    // Borders of 20 and 20 at scale 1 in a rect 30 high give 0.75, so each takes 15 and they meet
    // without crossing. The tiny lower limit avoids a division by zero on an axis without borders.
    const float fitY = std::min(1.0f, rect.height / std::max((border.y + border.w) * borderScale, 1e-6f));
    const float xs[4]{rect.xMin(), rect.xMin() + border.x * borderScale * fitX,
                      rect.xMax() - border.z * borderScale * fitX, rect.xMax()};
    const float ys[4]{rect.yMin(), rect.yMin() + border.y * borderScale * fitY,
                      rect.yMax() - border.w * borderScale * fitY, rect.yMax()};
    // The fit factors are left out on purpose: a shrunken border still shows its whole strip of
    // the image. A left border of 16 in a 64 pixel wide sprite takes a quarter of the region's
    // width.
    const float us[4]{uv.xMin(), uv.xMin() + uv.width * border.x / pixels.x, uv.xMax() - uv.width * border.z / pixels.x,
                      uv.xMax()};
    // v grows downwards: the bottom border sits at the larger v.
    const float vs[4]{uv.yMax(), uv.yMax() - uv.height * border.y / pixels.y,
                      uv.yMin() + uv.height * border.w / pixels.y, uv.yMin()};
    _batch.SetTexture(texture->texture);
    // Row 0 is the bottom row. A border of zero width yields cells without area, which keeps the
    // loop free of special cases.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vector2 corners[4]{{xs[column], ys[row]},
                                     {xs[column + 1], ys[row]},
                                     {xs[column + 1], ys[row + 1]},
                                     {xs[column], ys[row + 1]}};
            const Vector2 uvs[4]{{us[column], vs[row]},
                                 {us[column + 1], vs[row]},
                                 {us[column + 1], vs[row + 1]},
                                 {us[column], vs[row + 1]}};
            _batch.AddQuad(corners, color, uvs);
        }
    }
}

} // namespace Engine::Sdl
