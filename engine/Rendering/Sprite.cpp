/*
 * Creates image and shape sprites and derives their local box. Both factories route pixelsPerUnit
 * through its setter, whose fallback for zero or less keeps the division in size() valid.
 */
#include "engine/Rendering/Sprite.h"

namespace Engine {

Sprite* Sprite::Create(const std::string& texturePath, Rect textureRect, Vector2 pivot, float pixelsPerUnit) {
    auto* sprite = CreateObject<Sprite>();
    const auto slash = texturePath.find_last_of('/');
    // Takes the part after the last slash, extension included: "art/coin.png" is named "coin.png".
    sprite->SetName(slash == std::string::npos ? texturePath : texturePath.substr(slash + 1));
    sprite->_texturePath = texturePath;
    sprite->_textureRect = textureRect;
    sprite->_pivot = pivot;
    sprite->SetPixelsPerUnit(pixelsPerUnit);
    return sprite;
}

Sprite* Sprite::CreateShape(SpriteShape shape, Color color, Vector2 sizePixels, float pixelsPerUnit, Vector2 pivot) {
    auto* sprite = CreateObject<Sprite>();
    sprite->_shape = shape;
    sprite->_shapeColor = color;
    sprite->_textureRect = Rect(Vector2::zero(), sizePixels);
    sprite->_pivot = pivot;
    sprite->SetPixelsPerUnit(pixelsPerUnit);
    return sprite;
}

Bounds Sprite::bounds() const {
    const Vector2 extent = size();
    // The offset from pivot to middle, in world units: 200 x 100 pixels at 100 per unit with pivot
    // (0, 0) gives extent (2, 1) and centre (1, 0.5).
    const Vector2 centre = Vector2::Scale(Vector2(0.5f, 0.5f) - _pivot, extent);
    return Bounds(Vector3(centre), Vector3(extent));
}

} // namespace Engine
