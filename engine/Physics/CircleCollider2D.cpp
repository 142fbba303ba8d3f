/*
 * Scales the circle by the larger in-plane magnitude, so a mirrored scale doesn't flip the
 * radius's sign.
 */
#include "engine/Physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ColliderShape2D CircleCollider2D::ShapeAt(const ColliderPose& pose) const {
    const float scale = std::max(std::fabs(pose.scale.x), std::fabs(pose.scale.y));
    return ColliderShape2D::Circle(WorldCenter(pose), _radius * scale);
}

} // namespace Engine
