/*
 * Turns UI draw items, one at a time, into batched quads, sprites or text. Draw first brings the
 * renderer's clip rectangle in line with the item, then hands the item to the solid, image or text
 * path. A clip stays in force until a later item needs another one or EndClipping lifts it. Since
 * the clip belongs to the renderer and not to the batched geometry, the batch is flushed before
 * each change.
 */
#include "engine/Backends/Sdl/UiPainter.h"

#include <cmath>

#include "engine/Backends/Sdl/FillGeometry.h"
#include "engine/Rendering/Font.h"
#include "engine/Rendering/Sprite.h"

namespace Engine::Sdl {

namespace {

// Canvases lay sprites out at this many pixels per unit, so a sprite's border pixels take
// (this / the sprite's pixels per unit) canvas units.
constexpr float kReferencePixelsPerUnit = 100.0f;
// A smaller turn counts as none, so rounding in a computed rotation does not cost an image its
// nine-slicing.
constexpr float kUnrotatedDegrees = 0.01f;

// The draw list gives corners bottom-left, top-left, top-right, bottom-right; quads here go
// around the other way.
void QuadCorners(const std::array<Vector2, 4>& corners, Vector2 (&quad)[4]) {
    quad[0] = corners[0];
    quad[1] = corners[3];
    quad[2] = corners[2];
    quad[3] = corners[1];
}

Rect BoxAround(const std::array<Vector2, 4>& corners) {
    Vector2 min = corners[0];
    Vector2 max = corners[0];
    for (const Vector2& corner : corners) {
        min = Vector2::Min(min, corner);
        max = Vector2::Max(max, corner);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

} // namespace

void UiPainter::Draw(const UIDrawItem& item) {
    if (item.kind == UIDrawKind::None || item.color.a <= 0.0f) {
        return;
    }
    // Invisible items have left by now, so they cause neither a flush nor a clip change.
    Clip(item);
    switch (item.kind) {
    case UIDrawKind::None:
        return;
    case UIDrawKind::SolidRect: {
        Vector2 quad[4];
        QuadCorners(item.screenCorners, quad);
        _batch.SetTexture(nullptr);
        _batch.AddQuad(quad, item.color);
        return;
    }
    case UIDrawKind::Sprite:
        DrawImage(item);
        return;
    case UIDrawKind::Text:
        DrawText(item);
        return;
    }
}

void UiPainter::Clip(const UIDrawItem& item) {
    SDL_Rect wanted{};
    if (item.clipped) {
        int pictureWidth = 0;
        int pictureHeight = 0;
        SDL_GetRendererOutputSize(_renderer, &pictureWidth, &pictureHeight);
        // Rounded outwards, so a partly covered pixel still shows, and turned over, as clipRect
        // counts y from the bottom and SDL from the top. In a picture 960 high, yMin 100.5 and
        // yMax 200.2 give top 960 - 201 = 759 and bottom 960 - 100 = 860.
        const int left = static_cast<int>(std::floor(item.clipRect.xMin()));
        const int right = static_cast<int>(std::ceil(item.clipRect.xMax()));
        const int top = pictureHeight - static_cast<int>(std::ceil(item.clipRect.yMax()));
        const int bottom = pictureHeight - static_cast<int>(std::floor(item.clipRect.yMin()));
        // SDL reads an empty clip rectangle as "no clipping"; an empty mask must hide all.
        wanted = {left, top, right > left ? right - left : 0, bottom > top ? bottom - top : 0};
        if (wanted.w == 0 || wanted.h == 0) {
            // A real one-pixel rectangle wholly outside the picture, so everything drawn misses
            // it.
            wanted = {-2, -2, 1, 1};
        }
    }
    // Rectangles are compared only while clipping is on; neighbours under one mask then share a
    // batch.
    const bool same =
        item.clipped == _clipping &&
        (!_clipping || (wanted.x == _clip.x && wanted.y == _clip.y && wanted.w == _clip.w && wanted.h == _clip.h));
    if (same) {
        return;
    }
    _batch.Flush();
    SDL_RenderSetClipRect(_renderer, item.clipped ? &wanted : nullptr);
    _clipping = item.clipped;
    _clip = wanted;
}

void UiPainter::EndClipping() {
    if (_clipping) {
        _batch.Flush();
        SDL_RenderSetClipRect(_renderer, nullptr);
        // _clip may keep its old value, since Clip does not look at it while this is false.
        _clipping = false;
    }
}

void UiPainter::DrawImage(const UIDrawItem& item) {
    if (!item.sprite) {
        return;
    }
    const Sprite& sprite = *item.sprite;
    const Color color = sprite.isShape() ? item.color * sprite.shapeColor() : item.color;
    Vector2 quad[4];
    QuadCorners(item.drawCorners, quad);
    if (item.imageType == ImageType::Filled) {
        const auto regions =
            FillGeometry::Regions({item.fillMethod, item.fillAmount, item.fillOrigin, item.fillClockwise});
        _sprites.Draw(sprite, quad, color, false, false, &regions);
        return;
    }
    const bool unrotated = std::fabs(item.screenRotation) < kUnrotatedDegrees;
    // DrawSliced takes an upright rectangle, so a turned sliced image falls through to the
    // stretched quad below.
    if (item.imageType == ImageType::Sliced && unrotated) {
        // With a pixelScale of 2 and a sprite of 50 pixels per unit, the scale is 2 * 100 / 50 =
        // 4.
        const float borderScale = item.pixelScale * kReferencePixelsPerUnit / sprite.pixelsPerUnit();
        _sprites.DrawSliced(sprite, BoxAround(item.drawCorners), color, borderScale);
        return;
    }
    // Tiled images are stretched: the game's content tiles nothing.
    _sprites.Draw(sprite, quad, color);
}

void UiPainter::DrawText(const UIDrawItem& item) {
    TextBlock block;
    block.runs = item.runs;
    block.box = item.screenRect;
    block.alignment = item.alignment;
    block.pixelsPerFontUnit = item.pixelScale;
    block.color = item.color;
    block.wrap = item.wordWrap;
    block.bold = item.bold;
    block.italic = item.italic;
    block.fontPath = item.font ? item.font->path() : std::string();
    block.sprites = item.spriteAsset;
    _texts.Draw(block);
}

} // namespace Engine::Sdl
