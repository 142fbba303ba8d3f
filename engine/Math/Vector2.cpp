/*
 * Computes unit vectors, distances, angles, length limits and eased movement for 2D vectors.
 * Lengths are tested before they serve as divisors, so a zero vector does not lead to 0/0.
 * SmoothDamp alone carries state between calls, through the velocity reference its caller keeps.
 */
#include "engine/Math/Vector2.h"

#include <stdexcept>

namespace Engine {

float Vector2::operator[](int index) const {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    default:
        throw std::out_of_range("Vector2 index");
    }
}

float& Vector2::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    default:
        throw std::out_of_range("Vector2 index");
    }
}

Vector2 Vector2::normalized() const {
    const float mag = magnitude();
    // A NaN length also fails this comparison and yields zero.
    return mag > kEpsilon ? *this / mag : zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float dist = delta.magnitude();
    if (dist == 0.0f || (maxDistanceDelta >= 0.0f && dist <= maxDistanceDelta)) {
        return target;
    }
    // From (0, 0) to (3, 4) with a step of 2, dist is 5 and the result is (1.2, 1.6). A negative
    // step moves away from target.
    return current + delta / dist * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // atan2 of cross and dot keeps precision for tiny angles, where acos of the dot does not.
    const float cross = from.x * to.y - from.y * to.x;
    // Taking the absolute cross folds both turning directions into [0, 180]; opposite vectors give
    // atan2(0, negative), which is 180.
    return std::atan2(std::fabs(cross), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    const float sqrMag = v.sqrMagnitude();
    // Comparing squares spares vectors already within the limit a square root.
    if (sqrMag > maxLength * maxLength) {
        return v / std::sqrt(sqrMag) * maxLength;
    }
    return v;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // Written as a negation so that a NaN deltaTime also returns here, leaving velocity untouched.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector2 reachableTarget = current - change;
    const Vector2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector2 output = reachableTarget + (change + temp) * decay;
    // A positive dot means output lies beyond target as seen from current, so it snaps there and
    // drops the velocity that would carry it on.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = zero();
    }
    return output;
}

} // namespace Engine
