#include "engine/Physics/BoxCollider2D.h"

namespace Engine {

ColliderShape2D BoxCollider2D::ShapeAt(const ColliderPose& pose) const {
    // The in-plane turn is that of the transform's x axis seen from the front; a transform
    // turned edge-on keeps the plane's own axes.
    Vector2 axisX = (pose.rotation * Vector3::right()).xy().normalized();
    if (axisX.sqrMagnitude() == 0.0f) {
        axisX = Vector2::right();
    }
    const Vector2 half{pose.scale.x * _size.x * 0.5f, pose.scale.y * _size.y * 0.5f};
    return ColliderShape2D::Box(WorldCenter(pose), axisX, half);
}

} // namespace Engine
