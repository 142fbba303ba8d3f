#pragma once
// The drawn shapes of sprites that have no image, as triangles in the unit square (u right,
// v up) that the sprite's screen quad maps onto, so a rotated or squashed sprite squashes its
// shape the same way and a fill can cut the triangles before they are drawn.
#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Rendering/Sprite.h"

namespace Engine::Sdl {

struct UnitTriangle {
    Vector2 points[3];
};

class ShapeGeometry {
  public:
    /// The shape's triangles; `quadPixels` (the quad's width and height on screen) sets how
    /// finely curves are cut and keeps rounded corners round. None gives no triangles.
    static std::vector<UnitTriangle> Triangles(SpriteShape shape, Vector2 quadPixels);
    /// The whole unit square, for image sprites and rectangles.
    static std::vector<UnitTriangle> Square();
};

} // namespace Engine::Sdl
