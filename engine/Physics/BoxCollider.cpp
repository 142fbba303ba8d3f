/*
 * Builds the oriented world box from a pose, while both setters call ShapeChanged after storing
 * their value.
 */
#include "engine/Physics/BoxCollider.h"

namespace Engine {

void BoxCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::ShapeAt(const ColliderPose& pose) const {
    const std::array<Vector3, 3> axes{pose.rotation * Vector3::right(), pose.rotation * Vector3::up(),
                                      pose.rotation * Vector3::forward()};
    // Half extents, not full edges: size 3 at scale 2 gives 3.
    return ColliderShape::Box(pose.TransformPoint(_center), axes, Vector3::Scale(pose.scale, _size) * 0.5f);
}

} // namespace Engine
