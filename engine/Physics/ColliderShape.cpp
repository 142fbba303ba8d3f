/*
 * Builds the sphere, box and capsule volumes and computes their enclosing boxes. The factories
 * clean up sizes once, so Bounds can add radii and half extents without checking signs again.
 */
#include "engine/Physics/ColliderShape.h"

#include <cmath>

namespace Engine {

ColliderShape ColliderShape::Sphere(Vector3 center, float radius) {
    ColliderShape shape;
    shape.kind = ShapeKind::Sphere;
    shape.center = center;
    shape.radius = radius < 0.0f ? 0.0f : radius; // NaN stays NaN and touches nothing
    return shape;
}

ColliderShape ColliderShape::Box(Vector3 center, const std::array<Vector3, 3>& axes, Vector3 halfExtents) {
    ColliderShape shape;
    shape.kind = ShapeKind::Box;
    shape.center = center;
    shape.axes = axes;
    // A mirrored scale may give negative half sizes; without the absolute value the box from
    // Bounds would have min above max.
    shape.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    return shape;
}

ColliderShape ColliderShape::Capsule(Vector3 start, Vector3 end, float radius) {
    ColliderShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.center = (start + end) * 0.5f;
    shape.segmentStart = start;
    shape.segmentEnd = end;
    shape.radius = radius < 0.0f ? 0.0f : radius;
    return shape;
}

Aabb ColliderShape::Bounds() const {
    switch (kind) {
    case ShapeKind::Sphere: {
        const Vector3 r{radius, radius, radius};
        return {center - r, center + r};
    }
    case ShapeKind::Box: {
        const float h[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
        Vector3 reach;
        for (std::size_t i = 0; i < 3; ++i) {
            // Each axis adds its share to the world extent. A cube of half size 1 turned 45
            // degrees about y reaches about 0.707 + 0.707 = 1.414 along x.
            reach.x += std::fabs(axes[i].x) * h[i];
            reach.y += std::fabs(axes[i].y) * h[i];
            reach.z += std::fabs(axes[i].z) * h[i];
        }
        return {center - reach, center + reach};
    }
    case ShapeKind::Capsule: {
        const Vector3 r{radius, radius, radius};
        return {Vector3::Min(segmentStart, segmentEnd) - r, Vector3::Max(segmentStart, segmentEnd) + r};
    }
    }
    // Reached only if `kind` holds none of the listed values; the box is then a single point.
    return {center, center};
}

} // namespace Engine
