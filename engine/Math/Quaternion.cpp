/*
 * Creates rotations from angles, axes and directions, converts them back, and blends or measures
 * between them. LookRotation builds an orthonormal basis and turns it into a quaternion, falling
 * back to FromToRotation when up gives no usable side axis. The clamped blends and RotateTowards
 * only choose t and leave the work to the unclamped versions. Since q and -q are the same
 * rotation, the blends flip one input when the dot product is negative, and Angle ignores the sign
 * of w. Degenerate input, such as a zero direction or zero quaternion, generally ends as identity.
 */
#include "engine/Math/Quaternion.h"

#include <stdexcept>

namespace Engine {

namespace {

// Below this cos(pitch) the yaw and roll axes coincide and only their sum is meaningful.
// Chosen so that the error of folding roll into yaw matches float noise in the regular branch.
constexpr float kGimbalCosPitch = 3e-4f;

Vector3 AnyPerpendicular(Vector3 unit) {
    // The helper must not be nearly parallel to the input, or the cross product would shrink
    // towards zero. Once |x| reaches 0.9, |y| is at most about 0.44, so up is far enough away.
    const Vector3 helper = std::fabs(unit.x) < 0.9f ? Vector3::right() : Vector3::up();
    return Vector3::Cross(unit, helper).normalized();
}

// Rotation whose matrix has the given orthonormal columns (Shepperd's method: divides by the
// largest of the four candidates so it stays accurate for every orientation).
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // For a rotation matrix the trace is 4w² - 1, so s below equals 4w, and a positive trace keeps
    // it above 2.
    const float trace = r.x + u.y + f.z;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    }
    // Here w may be near zero, so the largest diagonal entry picks the component to divide by. A
    // half turn about X has diagonal (1, -1, -1), giving s = 4 and x = 1.
    if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    }
    if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    }
    const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

float WrapDegrees(float radians) {
    // fmod keeps the sign and leaves a magnitude below 360, so one added turn is enough: -90
    // becomes 270.
    float degrees = std::fmod(radians * Mathf::Rad2Deg, 360.0f);
    // <= rather than < so that -0 becomes +0; a tiny negative angle rounds up to exactly 360.
    if (degrees <= 0.0f) {
        degrees += 360.0f;
    }
    return degrees >= 360.0f ? 0.0f : degrees;
}

constexpr Quaternion Negated(Quaternion q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first, giving Z, X, Y; eulerAngles assumes this same order.
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // Entries of the rotation matrix R = Ry * Rx * Rz that pin down the three angles.
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float sinPitch = 2.0f * (q.w * q.x - q.y * q.z);
    // m10 and m11 are cos(pitch) times the sine and cosine of roll, so their length is cos(pitch)
    // without a sign. Pitch therefore lies between -90 and 90 before wrapping.
    const float cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    const float pitch = std::atan2(sinPitch, cosPitch);
    // Near vertical pitch m02, m22, m10 and m11 all approach zero and their angles become noise,
    // so yaw comes from m20 and m00 instead. Euler(90, 30, 10) reads back as about (90, 20, 0).
    if (cosPitch < kGimbalCosPitch) {
        return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m20, m00)), 0.0f};
    }
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(m02, m22)), WrapDegrees(std::atan2(m10, m11))};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const float sqrMag = axis.sqrMagnitude();
    if (sqrMag < 1e-20f) {
        return identity();
    }
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    // Dividing the sine by the axis length normalises the axis in the same step.
    const Vector3 v = axis * (std::sin(half) / std::sqrt(sqrMag));
    return {v.x, v.y, v.z, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    const Vector3 v{q.x, q.y, q.z};
    const float sinHalf = v.magnitude();
    // sinHalf is not negative, so atan2 covers half angles from 0 to 180 degrees. A negative w is
    // kept and reports a turn above 180.
    angle = 2.0f * std::atan2(sinHalf, q.w) * Mathf::Rad2Deg;
    axis = sinHalf > 1e-7f ? v / sinHalf : Vector3::right();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) {
        return identity();
    }
    // For up +Y and forward +Z this gives +X. It vanishes when up is zero or parallel to forward,
    // which the next test catches.
    const Vector3 r = Vector3::Cross(up, f).normalized();
    if (r.sqrMagnitude() == 0.0f) {
        return FromToRotation(Vector3::forward(), f);
    }
    // Up is rebuilt from f and r because the caller's up need not be perpendicular to forward, and
    // FromBasis needs orthonormal axes.
    return FromBasis(r, Vector3::Cross(f, r), f).normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) {
        return identity();
    }
    const float d = Vector3::Dot(a, b);
    // For opposite directions both the cross product and 1 + d approach zero, leaving no axis to
    // normalise; any perpendicular axis serves for the half turn.
    if (d < -0.999999f) {
        return AngleAxis(180.0f, AnyPerpendicular(a));
    }
    // Half-way quaternion: (a x b, 1 + a.b) normalised is the rotation by the angle between them.
    const Vector3 c = Vector3::Cross(a, b);
    // From +X to +Y, d is 0 and c is (0, 0, 1), so (0, 0, 1, 1) normalises to a 90 degree turn
    // about Z.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    // The cap at 1 prevents overshoot, while a negative delta gives a negative t, hence the
    // unclamped call. With 90 degrees between them and a delta of 30, t is 1/3.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    // Negating b keeps its rotation but selects the shorter arc.
    if (d < 0.0f) {
        b = Negated(b);
        d = -d;
    }
    // Nearly equal: sin(theta) is too small to divide by, and a straight blend is just as good.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .normalized();
    }
    // The inputs must be unit length for d to be a cosine. The branch above also keeps a d rounded
    // past 1 away from acos.
    const float theta = std::acos(d);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) {
        b = Negated(b);
    }
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Angle of the relative rotation; atan2 stays exact for small angles where acos(dot) does not.
    const Quaternion r = Inverse(a) * b;
    const float sinHalf = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    return 2.0f * std::atan2(sinHalf, std::fabs(r.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqrMag = Dot(q, q);
    if (sqrMag == 0.0f) {
        return identity();
    }
    // The conjugate over the squared length also inverts non-unit input: (0, 0, 0, 2) gives w = 2
    // / 4 = 0.5.
    const float inv = 1.0f / sqrMag;
    return {-q.x * inv, -q.y * inv, -q.z * inv, q.w * inv};
}

Quaternion Quaternion::normalized() const {
    const float mag = std::sqrt(Dot(*this, *this));
    if (mag < Mathf::Epsilon) {
        return identity();
    }
    return {x / mag, y / mag, z / mag, w / mag};
}

float Quaternion::operator[](int index) const {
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
        throw std::out_of_range("Quaternion index");
    }
}

float& Quaternion::operator[](int index) {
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
        throw std::out_of_range("Quaternion index");
    }
}

} // namespace Engine
