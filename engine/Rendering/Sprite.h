#pragma once
// Sprite: a region of an image, or, where the content has no image, a shape that the front end
// draws in a colour. Sizes are in pixels of the source; pixelsPerUnit turns them into world
// units (100 pixels make one unit by default).
#include "engine/Assets/EnumNames.h"
#include "engine/Math/Bounds.h"
#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector4.h"
#include "engine/Objects/Object.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {

/// What a sprite without an image shows; None for an image sprite.
enum class SpriteShape { None, Rectangle, RoundedRectangle, Circle, Ring, Triangle, Diamond, Hexagon, Star };
constexpr std::array<EnumName<SpriteShape>, 9> DescribeEnum(SpriteShape) {
    return {{{"None", SpriteShape::None},
             {"Rectangle", SpriteShape::Rectangle},
             {"RoundedRectangle", SpriteShape::RoundedRectangle},
             {"Circle", SpriteShape::Circle},
             {"Ring", SpriteShape::Ring},
             {"Triangle", SpriteShape::Triangle},
             {"Diamond", SpriteShape::Diamond},
             {"Hexagon", SpriteShape::Hexagon},
             {"Star", SpriteShape::Star}}};
}

struct FieldInfo;
template <typename T> class PropertyList;
template <typename T> const std::vector<FieldInfo>& FieldsOf();

class Sprite : public Object {
  public:
    Sprite() { SetName("Sprite"); }

    /// An image sprite. `textureRect` is in pixels of the image, origin at its top-left corner,
    /// y down (as image files store it); a rect of zero size means the whole image.
    static Sprite* Create(const std::string& texturePath, Rect textureRect, Vector2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100.0f);
    /// A drawn shape of `sizePixels` in `color`.
    static Sprite* CreateShape(SpriteShape shape, Color color, Vector2 sizePixels = {100.0f, 100.0f},
                               float pixelsPerUnit = 100.0f, Vector2 pivot = {0.5f, 0.5f});

    const std::string& texturePath() const { return _texturePath; }
    void SetTexturePath(std::string path) { _texturePath = std::move(path); }
    Rect textureRect() const { return _textureRect; }
    void SetTextureRect(Rect rect) { _textureRect = rect; }
    /// Normalised: (0, 0) is the bottom-left corner of the sprite, (1, 1) the top-right.
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    /// Values of zero or less are taken as 100.
    void SetPixelsPerUnit(float ppu) { _pixelsPerUnit = ppu > 0.0f ? ppu : 100.0f; }
    /// Nine-slice borders in pixels: left, bottom, right, top.
    Vector4 border() const { return _border; }
    void SetBorder(Vector4 border) { _border = border; }

    SpriteShape shape() const { return _shape; }
    void SetShape(SpriteShape shape) { _shape = shape; }
    /// The colour a shape sprite is drawn in (multiplied by the renderer's colour).
    Color shapeColor() const { return _shapeColor; }
    void SetShapeColor(Color color) { _shapeColor = color; }

    bool hasImage() const { return !_texturePath.empty(); }
    bool isShape() const { return _shape != SpriteShape::None; }
    /// Size in pixels (the texture rect's size).
    Vector2 pixelSize() const { return _textureRect.size(); }
    /// Size in world units.
    Vector2 size() const { return pixelSize() / _pixelsPerUnit; }
    /// Local box in world units around the pivot, in the XY plane.
    Bounds bounds() const;

    /// A sprite asset file: {"type": "Sprite", "fields": {...}} with texturePath, rect
    /// [x, y, width, height] in pixels (for a shape, its size), pivot, pixelsPerUnit, border, or
    /// shape and shapeColor for a drawn shape.
    static void Describe(PropertyList<Sprite>& fields);

  private:
    std::string _texturePath;
    Rect _textureRect;
    Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100.0f;
    Vector4 _border;
    SpriteShape _shape = SpriteShape::None;
    Color _shapeColor = Color::white();
};

/// pixelsPerUnit goes through its setter, which refuses values of zero or less.
template <> const std::vector<FieldInfo>& FieldsOf<Sprite>();

} // namespace Engine
