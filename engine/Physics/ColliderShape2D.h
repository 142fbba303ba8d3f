#pragma once
// The world-space area of a 2D collider in the X-Y plane, and the exact tests between areas.
// Touching counts as overlapping.
#include <cstdint>

#include "engine/Math/Vector2.h"

namespace Engine {

enum class ShapeKind2D : std::uint8_t { Circle, Box };

struct ColliderShape2D {
    ShapeKind2D kind = ShapeKind2D::Circle;
    Vector2 center;
    /// Circle.
    float radius = 0.0f;
    /// Box: unit axes and the half size along each.
    Vector2 axisX = Vector2::right();
    Vector2 axisY = Vector2::up();
    Vector2 halfExtents;

    static ColliderShape2D Circle(Vector2 center, float radius);
    static ColliderShape2D Box(Vector2 center, Vector2 axisX, Vector2 halfExtents);

    /// Corners of the enclosing axis-aligned rectangle.
    Vector2 BoundsMin() const;
    Vector2 BoundsMax() const;
    bool Contains(Vector2 point) const;
    static bool Overlap(const ColliderShape2D& a, const ColliderShape2D& b);
};

} // namespace Engine
