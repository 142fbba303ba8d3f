/*
 * Turns the rotation object about the vertical axis at a limited speed. Target and position
 * requests are reduced to a direction, so the thresholds and the turn itself live in one method.
 */
#include "Features/Bots/RotationComponents/BotRotationComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/Math/Quaternion.h"
#include "engine/Time/Time.h"

namespace Features::Bots::RotationComponents {

namespace {

constexpr float kSameRotationDot = 0.999999f;

} // namespace

void BotRotationComponent::UpdateRotationToDirection(Engine::Vector3 direction) {
    Engine::Transform* rotationObject = _rotationObject.TryGet();
    // The threshold is compared with the squared length: 0.01 would ignore directions up to 0.1
    // long.
    if (rotationObject == nullptr || direction.sqrMagnitude() <= _rotationThreshold) {
        return;
    }
    const Engine::Vector3 flat = Engine::Vector3{direction.x, 0.0f, direction.z}.normalized();
    if (flat == Engine::Vector3::zero()) {
        // Looking along nothing would snap the bot to the world's forward axis.
        return;
    }
    const Engine::Quaternion goal = Engine::Quaternion::LookRotation(flat, Engine::Vector3::up());
    const Engine::Quaternion current = rotationObject->rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. Within about
    // 0.16 degrees the goal is set exactly.
    if (std::fabs(Engine::Quaternion::Dot(current, goal)) > kSameRotationDot) {
        rotationObject->SetRotation(goal);
        return;
    }
    // At 180 degrees per second and a 0.02 s frame the turn is at most 3.6 degrees; a negative
    // speed counts as 0.
    const float maxDegrees = std::max(0.0f, _rotationSpeed) * Engine::Time::deltaTime();
    rotationObject->SetRotation(Engine::Quaternion::RotateTowards(current, goal, maxDegrees));
}

void BotRotationComponent::UpdateRotationToPosition(Engine::Vector3 targetPosition) {
    if (const Engine::Transform* rotationObject = _rotationObject.TryGet()) {
        UpdateRotationToDirection(targetPosition - rotationObject->position());
    }
}

void BotRotationComponent::UpdateRotationToTarget(const Engine::Transform* target) {
    if (target != nullptr) {
        UpdateRotationToPosition(target->position());
    }
}

} // namespace Features::Bots::RotationComponents
