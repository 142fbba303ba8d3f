/*
 * Mirrors a sprite through the sign of its local x scale, and does nothing while the rotation
 * object is absent.
 */
#include "Features/Bots/RotationComponents/BotRotationComponent2D.h"

#include <cmath>

namespace Features::Bots::RotationComponents {

void BotRotationComponent2D::UpdateRotationToDirection(bool isRight) {
    Engine::Transform* rotationObject = _rotationObject.TryGet();
    if (rotationObject == nullptr) {
        return;
    }
    Engine::Vector3 scale = rotationObject->localScale();
    // Taking the magnitude first makes repeated calls stable: x = -2 becomes 2 for right and stays
    // -2 for left.
    const float width = std::fabs(scale.x);
    scale.x = isRight ? width : -width;
    rotationObject->SetLocalScale(scale);
}

} // namespace Features::Bots::RotationComponents
