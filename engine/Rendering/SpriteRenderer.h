#pragma once
// SpriteRenderer: one sprite on a quad in its object's local XY plane, around the sprite's
// pivot. An absent sprite draws nothing.
#include "engine/Assets/EnumNames.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/Sprite.h"

#include <array>

namespace Engine {

template <typename T> class FieldList;

enum class SpriteDrawMode { Simple, Sliced, Tiled };
constexpr std::array<EnumName<SpriteDrawMode>, 3> DescribeEnum(SpriteDrawMode) {
    return {{{"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}, {"Tiled", SpriteDrawMode::Tiled}}};
}

class SpriteRenderer : public Renderer {
  public:
    Ref<Sprite> sprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    SpriteDrawMode drawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    /// World units before the transform's scale: the sprite's own size in Simple mode, the set
    /// size in Sliced and Tiled modes.
    Vector2 size() const;
    void SetSize(Vector2 size) { _size = size; }

    /// The quad's corners in world space: bottom-left, top-left, top-right, bottom-right (in the
    /// sprite's own orientation; flips mirror the image inside the quad, not the corners).
    std::array<Vector3, 4> WorldCorners() const;
    /// The colour to draw with: colour x material colour (x the sprite's shape colour for shapes).
    Color drawColor() const;

    Bounds bounds() const override;
    bool HasContent() const override { return _sprite.IsAlive(); }

    /// Authored: the renderer's fields, sprite (an asset path), color, flipX, flipY, drawMode,
    /// size (Sliced and Tiled modes).
    static void Describe(FieldList<SpriteRenderer>& fields);

  private:
    Ref<Sprite> _sprite;
    Color _color = Color::white();
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vector2 _size{1.0f, 1.0f};
};

} // namespace Engine
