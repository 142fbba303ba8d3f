#pragma once
// The world-space volume of a 3D collider, as the contact and query tests see it.
#include <array>
#include <cstdint>

#include "engine/Math/Vector3.h"
#include "engine/Physics/Aabb.h"

namespace Engine {

enum class ShapeKind : std::uint8_t { Sphere, Box, Capsule };

struct ColliderShape {
    ShapeKind kind = ShapeKind::Sphere;
    /// Sphere and box: the centre. Capsule: the midpoint of its inner segment.
    Vector3 center;
    /// Sphere and capsule.
    float radius = 0.0f;
    /// Box: unit axes in world space, and the half size along each.
    std::array<Vector3, 3> axes{Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 halfExtents;
    /// Capsule: the ends of the segment whose points within radius make the volume.
    Vector3 segmentStart;
    Vector3 segmentEnd;

    /// Negative radii are taken as 0.
    static ColliderShape Sphere(Vector3 center, float radius);
    /// axes must be unit and orthogonal; half extents are made non-negative.
    static ColliderShape Box(Vector3 center, const std::array<Vector3, 3>& axes, Vector3 halfExtents);
    static ColliderShape Capsule(Vector3 start, Vector3 end, float radius);

    /// The smallest axis-aligned box that encloses the volume.
    Aabb Bounds() const;
};

} // namespace Engine
