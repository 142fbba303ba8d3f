/*
 * Turns a sprite, its pivot and the draw mode into a world-space quad, and combines the colours to
 * draw it with. size() feeds WorldCorners(), which in turn feeds bounds(), so a change to the size
 * rule moves all three.
 */
#include "engine/Rendering/SpriteRenderer.h"

#include "engine/Objects/Transform.h"
#include "engine/Rendering/BoundsUtility.h"

namespace Engine {

Vector2 SpriteRenderer::size() const {
    if (_drawMode != SpriteDrawMode::Simple) {
        return _size;
    }
    const Sprite* sprite = _sprite.TryGet();
    // Without a live sprite the Simple quad has zero size, and its corners all fall on the
    // object's origin.
    return sprite ? sprite->size() : Vector2::zero();
}

std::array<Vector3, 4> SpriteRenderer::WorldCorners() const {
    const Sprite* sprite = _sprite.TryGet();
    const Vector2 pivot = sprite ? sprite->pivot() : Vector2(0.5f, 0.5f);
    const Vector2 extent = size();
    // Puts the pivot at the local origin: pivot (0.5, 0) with extent (2, 1) spans (-1, 0) to (1,
    // 1).
    const Vector2 min = -Vector2::Scale(pivot, extent);
    const Vector2 max = min + extent;
    const Transform& t = transform();
    return {t.TransformPoint({min.x, min.y, 0.0f}), t.TransformPoint({min.x, max.y, 0.0f}),
            t.TransformPoint({max.x, max.y, 0.0f}), t.TransformPoint({max.x, min.y, 0.0f})};
}

Color SpriteRenderer::drawColor() const {
    Color tint = _color * materialColor();
    const Sprite* sprite = _sprite.TryGet();
    if (sprite && sprite->isShape()) {
        tint = tint * sprite->shapeColor();
    }
    return tint;
}

Bounds SpriteRenderer::bounds() const {
    const auto corners = WorldCorners();
    return BoundsUtility::Enclose(corners.begin(), corners.end());
}

} // namespace Engine
