#pragma once

#include "engine/Math/Vector3.h"

namespace Engine {

/// A rotation as a unit quaternion (x, y, z vector part, w scalar part). Angles are degrees.
/// Rotations follow the left-handed convention: a positive angle about an axis turns clockwise
/// when seen from the axis' tip, so a positive turn about +Y takes +Z towards +X.
/// Defaults to identity (not zero) so that an unset rotation is harmless.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    /// Rotation by angles in degrees, applied about Z first, then X, then Y (roll, pitch, yaw).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    /// Degrees that Euler() would turn back into this rotation, each in [0, 360).
    /// At pitch +-90 the roll is folded into yaw and z comes back as 0.
    Vector3 eulerAngles() const;

    /// Rotation of angle degrees about axis (need not be unit); identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// The angle in degrees, [0, 360], and unit axis of this rotation; axis is +X for identity.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    /// Rotation whose forward (+Z) is along forward and whose up is as close to up as possible.
    /// Identity for a zero forward; when up is parallel to forward, the shortest turn from +Z.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    /// Shortest rotation taking direction from onto direction to; identity if either is zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// Turns from towards to by at most maxDegreesDelta; a negative delta turns away.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    /// Constant angular speed along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Normalised linear blend along the shorter arc: cheaper than Slerp; t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);

    /// Angle in degrees between two rotations, [0, 180]; 0 when they are (nearly) the same.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Inverse(Quaternion q);
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Unit length; identity when the length is (nearly) zero.
    Quaternion normalized() const;
    static Quaternion Normalize(Quaternion q) { return q.normalized(); }
    void Normalize() { *this = normalized(); }

    /// Components by index 0..3 (x, y, z, w); throws std::out_of_range otherwise.
    float operator[](int index) const;
    float& operator[](int index);
};

/// lhs * rhs applies rhs first, then lhs.
constexpr Quaternion operator*(Quaternion lhs, Quaternion rhs) {
    return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
            lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
            lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
            lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
}

/// Rotates point (q must be unit).
constexpr Vector3 operator*(Quaternion q, Vector3 point) {
    // v + 2w(u x v) + 2u x (u x v), with u the vector part: fewer operations than q v q*.
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(u, point);
    return point + q.w * t + Vector3::Cross(u, t);
}

/// True when the two are (nearly) the same quaternion. q and -q are the same rotation but do
/// not compare equal; use Quaternion::Angle to compare rotations.
constexpr bool operator==(Quaternion a, Quaternion b) {
    return Quaternion::Dot(a, b) > 1.0f - 0.000001f;
}
constexpr bool operator!=(Quaternion a, Quaternion b) {
    return !(a == b);
}

} // namespace Engine
