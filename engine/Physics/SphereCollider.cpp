/*
 * Keeps a local-space sphere and places it in the world for a given pose; the setters store before
 * calling ShapeChanged.
 */
#include "engine/Physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void SphereCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    ShapeChanged();
}

ColliderShape SphereCollider::ShapeAt(const ColliderPose& pose) const {
    const Vector3 s = pose.scale;
    // Scale (1, -3, 2) gives 3, so radius 0.5 becomes 1.5.
    const float largest = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return ColliderShape::Sphere(pose.TransformPoint(_center), _radius * largest);
}

} // namespace Engine
