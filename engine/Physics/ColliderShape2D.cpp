/*
 * Builds circles and oriented boxes in the plane and tests them for containment and overlap.
 * Overlap first orders the pair by kind, which leaves three cases: circle against circle, circle
 * against box, and box against box. Comparisons use squared distances where possible, avoiding
 * square roots.
 */
#include "engine/Physics/ColliderShape2D.h"

#include <cmath>
#include <utility>

namespace Engine {

namespace {

// Half the size of the enclosing rectangle, which BoundsMin and BoundsMax subtract from and add to
// the centre.
Vector2 Reach(const ColliderShape2D& shape) {
    if (shape.kind == ShapeKind2D::Circle) {
        return {shape.radius, shape.radius};
    }
    const Vector2 h = shape.halfExtents;
    return {std::fabs(shape.axisX.x) * h.x + std::fabs(shape.axisY.x) * h.y,
            std::fabs(shape.axisX.y) * h.x + std::fabs(shape.axisY.y) * h.y};
}

// Signed distance by which a coordinate lies outside [-half, half]. With half 2, a value of 3
// gives 1, -3 gives -1 and 1 gives 0.
float Excess(float value, float half) {
    if (value > half) {
        return value - half;
    }
    if (value < -half) {
        return value + half;
    }
    return 0.0f;
}

float SqrDistanceToBox(const ColliderShape2D& box, Vector2 point) {
    // The dot products below express this offset in the box's own axes, where the box is
    // axis-aligned.
    const Vector2 d = point - box.center;
    const float x = Excess(Vector2::Dot(d, box.axisX), box.halfExtents.x);
    const float y = Excess(Vector2::Dot(d, box.axisY), box.halfExtents.y);
    return x * x + y * y;
}

float ProjectedRadius(const ColliderShape2D& box, Vector2 axis) {
    return box.halfExtents.x * std::fabs(Vector2::Dot(box.axisX, axis)) +
           box.halfExtents.y * std::fabs(Vector2::Dot(box.axisY, axis));
}

bool BoxesOverlap(const ColliderShape2D& a, const ColliderShape2D& b) {
    const Vector2 d = b.center - a.center;
    // Separating axis test: two rectangles are apart exactly when their projections are apart on
    // one of these four edge directions. The strict comparison lets touching boxes overlap.
    for (Vector2 axis : {a.axisX, a.axisY, b.axisX, b.axisY}) {
        if (std::fabs(Vector2::Dot(d, axis)) > ProjectedRadius(a, axis) + ProjectedRadius(b, axis)) {
            return false;
        }
    }
    return true;
}

} // namespace

ColliderShape2D ColliderShape2D::Circle(Vector2 center, float radius) {
    ColliderShape2D shape;
    shape.kind = ShapeKind2D::Circle;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

ColliderShape2D ColliderShape2D::Box(Vector2 center, Vector2 axisX, Vector2 halfExtents) {
    ColliderShape2D shape;
    shape.kind = ShapeKind2D::Box;
    shape.center = center;
    shape.axisX = axisX;
    shape.axisY = Vector2::Perpendicular(axisX);
    shape.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y)};
    return shape;
}

Vector2 ColliderShape2D::BoundsMin() const { return center - Reach(*this); }
Vector2 ColliderShape2D::BoundsMax() const { return center + Reach(*this); }

bool ColliderShape2D::Contains(Vector2 point) const {
    if (kind == ShapeKind2D::Circle) {
        return (point - center).sqrMagnitude() <= radius * radius;
    }
    // The squared distance is exactly 0 inside the box and on its edge.
    return SqrDistanceToBox(*this, point) <= 0.0f;
}

bool ColliderShape2D::Overlap(const ColliderShape2D& first, const ColliderShape2D& second) {
    // Circle sorts before Box, so if `a` is a box then `b` is one too, and a mixed pair always has
    // the circle in `a`.
    const bool ordered = first.kind <= second.kind;
    const ColliderShape2D& a = ordered ? first : second;
    const ColliderShape2D& b = ordered ? second : first;
    if (a.kind == ShapeKind2D::Box) {
        return BoxesOverlap(a, b);
    }
    if (b.kind == ShapeKind2D::Circle) {
        const float reach = a.radius + b.radius;
        // Radii 1 and 2 with centres 3 apart give 9 <= 9, a touching contact that counts.
        return (a.center - b.center).sqrMagnitude() <= reach * reach;
    }
    return SqrDistanceToBox(b, a.center) <= a.radius * a.radius;
}

} // namespace Engine
