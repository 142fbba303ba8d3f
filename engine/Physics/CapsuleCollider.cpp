/*
 * Turns a local capsule into a world segment with a radius. The setters clamp or refuse bad input
 * before storing, and call ShapeChanged only when a value was stored.
 */
#include "engine/Physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Objects/GameObject.h"
#include "engine/Platform/Log.h"

namespace Engine {

namespace {
float AxisOf(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
Vector3 UnitAxis(int axis) { return axis == 0 ? Vector3::right() : (axis == 1 ? Vector3::up() : Vector3::forward()); }
} // namespace

void CapsuleCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = std::max(height, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        Log::Warning("CapsuleCollider on '" + gameObject().name() + "': direction " + std::to_string(direction) +
                     " is not 0 (X), 1 (Y) or 2 (Z); kept " + std::to_string(_direction) + ".");
        return;
    }
    _direction = direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::ShapeAt(const ColliderPose& pose) const {
    // Magnitudes, so that a mirrored scale can't produce negative lengths.
    const Vector3 s{std::fabs(pose.scale.x), std::fabs(pose.scale.y), std::fabs(pose.scale.z)};
    const float across = std::max(AxisOf(s, (_direction + 1) % 3), AxisOf(s, (_direction + 2) % 3));
    const float radius = _radius * across;
    // Subtracting the radius leaves only the straight part, and the clamp at 0 collapses a short
    // capsule to a sphere. Radius 0.5, height 2, direction 1 and scale (1, 3, 2) give radius 1 and
    // half segment 2, so the full length is 6.
    const float halfSegment = std::max(_height * AxisOf(s, _direction) * 0.5f - radius, 0.0f);
    const Vector3 middle = pose.TransformPoint(_center);
    const Vector3 axis = pose.rotation * UnitAxis(_direction);
    return ColliderShape::Capsule(middle - axis * halfSegment, middle + axis * halfSegment, radius);
}

} // namespace Engine
