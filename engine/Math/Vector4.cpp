/*
 * Implements checked indexing, normalising, distance, stepping and projection for 4D vectors, with
 * w weighted like the other components throughout.
 */
#include "engine/Math/Vector4.h"

#include <stdexcept>

namespace Engine {

float Vector4::operator[](int index) const {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    case 3:
        return w;
    default:
        throw std::out_of_range("Vector4 index");
    }
}

float& Vector4::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    case 3:
        return w;
    default:
        throw std::out_of_range("Vector4 index");
    }
}

Vector4 Vector4::normalized() const {
    const float mag = magnitude();
    // w counts towards the length, so (0, 0, 3, 4) becomes (0, 0, 0.6, 0.8).
    return mag > kEpsilon ? *this / mag : zero();
}

float Vector4::Distance(Vector4 a, Vector4 b) {
    return (a - b).magnitude();
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 delta = target - current;
    const float dist = delta.magnitude();
    // Returning target itself avoids overshoot, and the zero test avoids 0/0 below.
    if (dist == 0.0f || (maxDistanceDelta >= 0.0f && dist <= maxDistanceDelta)) {
        return target;
    }
    return current + delta / dist * maxDistanceDelta;
}

Vector4 Vector4::Project(Vector4 v, Vector4 onNormal) {
    const float sqrMag = onNormal.sqrMagnitude();
    if (sqrMag < Mathf::Epsilon) {
        return zero();
    }
    // onNormal need not be unit length, because dividing by its squared length cancels its scale.
    return onNormal * (Dot(v, onNormal) / sqrMag);
}

} // namespace Engine
