/*
 * Provides the 3D vector maths that goes beyond simple component formulas: turning, interpolation,
 * angles, projection and damped movement. Slerp and RotateTowards share one scheme: split each
 * input into length and unit direction, rotate the direction within the plane of both vectors,
 * then scale by a separately interpolated length. The file-local helpers expect unit vectors, so
 * callers divide by the length first and handle near-zero vectors before that. SmoothDamp keeps
 * its only state in the caller's velocity.
 */
#include "engine/Math/Vector3.h"

#include <stdexcept>

namespace Engine {

namespace {

// Some unit vector perpendicular to the unit vector v.
Vector3 AnyPerpendicular(Vector3 v) {
    // The helper must not be nearly parallel to v, or the cross product would vanish. Right serves
    // unless v lies mostly along X; forward, for example, gives up.
    const Vector3 helper = std::fabs(v.x) < 0.9f ? Vector3::right() : Vector3::up();
    return Vector3::Cross(v, helper).normalized();
}

// Unit vector perpendicular to unit `from`, in the plane of from and to, pointing towards to.
// When to is parallel to from there is no such plane, so any perpendicular will do.
Vector3 TurnDirection(Vector3 from, Vector3 to) {
    // Subtracting the part of to that lies along from leaves only the sideways part. For parallel
    // or opposite inputs that remainder is about zero and normalises to zero, which the next line
    // detects.
    const Vector3 perpendicular = (to - from * Vector3::Dot(from, to)).normalized();
    return perpendicular == Vector3::zero() ? AnyPerpendicular(from) : perpendicular;
}

// Angle between two unit vectors in radians.
float UnitAngle(Vector3 a, Vector3 b) {
    // The cross magnitude is never negative, so the result stays within [0, pi].
    return std::atan2(Vector3::Cross(a, b).magnitude(), Vector3::Dot(a, b));
}

} // namespace

float Vector3::operator[](int index) const {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        throw std::out_of_range("Vector3 index");
    }
}

float& Vector3::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        throw std::out_of_range("Vector3 index");
    }
}

Vector3 Vector3::normalized() const {
    const float mag = magnitude();
    return mag > kEpsilon ? *this / mag : zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float magA = a.magnitude();
    const float magB = b.magnitude();
    // A near-zero vector has no direction to turn from or to, so blend in a straight line.
    if (magA <= kEpsilon || magB <= kEpsilon) {
        return LerpUnclamped(a, b, t);
    }
    const Vector3 dirA = a / magA;
    const Vector3 dirB = b / magB;
    const float angle = UnitAngle(dirA, dirB) * t;
    // from and its perpendicular act as the axes of a circle. With a = (2, 0, 0), b = (0, 4, 0)
    // and t = 0.5, the angle is 45 degrees and the length 3, giving about (2.12, 2.12, 0).
    // Opposite inputs turn through an arbitrary plane.
    const Vector3 dir = dirA * std::cos(angle) + TurnDirection(dirA, dirB) * std::sin(angle);
    return dir * Mathf::LerpUnclamped(magA, magB, t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float dist = delta.magnitude();
    // The zero-distance test keeps the division below from becoming 0/0 when a negative step is
    // passed.
    if (dist == 0.0f || (maxDistanceDelta >= 0.0f && dist <= maxDistanceDelta)) {
        return target;
    }
    return current + delta / dist * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    const float magCurrent = current.magnitude();
    const float magTarget = target.magnitude();
    if (magCurrent <= kEpsilon || magTarget <= kEpsilon) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 dirCurrent = current / magCurrent;
    const Vector3 dirTarget = target / magTarget;
    const float angle = UnitAngle(dirCurrent, dirTarget);
    const float newMag = Mathf::MoveTowards(magCurrent, magTarget, maxMagnitudeDelta);
    // Within reach, use the target direction itself so the turn ends on it without rounding drift.
    if (angle <= maxRadiansDelta) {
        return dirTarget * newMag;
    }
    // Turning away stops once the direction is opposite to target.
    const float step = Mathf::Max(maxRadiansDelta, angle - Mathf::PI);
    // Facing forward with target right and maxRadiansDelta of -pi, step is limited to pi/2 - pi =
    // -pi/2, so the direction ends at left.
    const Vector3 dir = dirCurrent * std::cos(step) + TurnDirection(dirCurrent, dirTarget) * std::sin(step);
    return dir * newMag;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // atan2 of cross and dot keeps precision for tiny angles, where acos of the dot does not.
    return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The axis decides only the sign; the size is the full angle between the vectors, not one
    // measured around the axis.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqrMag = onNormal.sqrMagnitude();
    // ProjectOnPlane relies on this zero: with a degenerate normal it returns v unchanged.
    if (sqrMag < Mathf::Epsilon) {
        return zero();
    }
    // Dividing by the squared length cancels the normal's scale: v = (3, 4, 0) on (2, 0, 0) gives
    // 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrMag);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqrMag = v.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        return v / std::sqrt(sqrMag) * maxLength;
    }
    return v;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    // The lower bound keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Capping the gap limits speed: 10 units away with maxSpeed 2 and smoothTime 1, the spring
    // pulls towards a point only 2 units off.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 reachableTarget = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    // temp must be computed from the old velocity before this line overwrites it.
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = reachableTarget + (change + temp) * decay;
    // Tested against the real target, not the capped reachableTarget.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = zero();
    }
    return output;
}

} // namespace Engine
