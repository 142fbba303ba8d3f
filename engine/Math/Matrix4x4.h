#pragma once

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Math/Vector4.h"

#include <array>

namespace Engine {

/// 4x4 float matrix acting on column vectors (p' = M * p), stored column-major:
/// element (row, column) is m[column * 4 + row], so each column is contiguous and the
/// translation of an affine transform sits in m[12], m[13], m[14].
/// Composition reads right to left: (A * B) * p applies B first.
/// Defaults to identity.
///
/// Projection conventions: view space is left-handed like the world (X right, Y up, the camera
/// looks down +Z); clip w is the view depth, and after the divide x, y and z all land in
/// [-1, 1] with the near plane at z = -1 and the far plane at z = +1.
struct Matrix4x4 {
    std::array<float, 16> m{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                            0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

    constexpr Matrix4x4() = default;
    /// From four columns.
    constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    static constexpr Matrix4x4 identity() { return {}; }
    static constexpr Matrix4x4 zero() { return {Vector4::zero(), Vector4::zero(), Vector4::zero(), Vector4::zero()}; }

    /// Element at (row, column), each 0..3; throws std::out_of_range otherwise.
    float operator()(int row, int column) const;
    float& operator()(int row, int column);
    /// Element by column-major index 0..15; throws std::out_of_range otherwise.
    float operator[](int index) const { return m.at(static_cast<std::size_t>(index)); }
    float& operator[](int index) { return m.at(static_cast<std::size_t>(index)); }

    Vector4 GetColumn(int column) const;
    Vector4 GetRow(int row) const;
    void SetColumn(int column, Vector4 v);
    void SetRow(int row, Vector4 v);
    /// The translation part (the last column).
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    /// Transforms a point with perspective divide by the resulting w.
    Vector3 MultiplyPoint(Vector3 point) const;
    /// Transforms a point by the affine part only (no divide): faster for TRS matrices.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    /// Transforms a direction: upper 3x3 only, translation ignored.
    Vector3 MultiplyVector(Vector3 vector) const;

    float determinant() const;
    /// The zero matrix when this one is singular (determinant exactly 0).
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    /// Lengths of the first three columns; x is negated when the 3x3 part mirrors.
    /// Exact for TRS matrices, an approximation once shear is involved.
    Vector3 lossyScale() const;
    /// The rotation of the upper 3x3 with scale removed (best fit for non-TRS matrices).
    Quaternion rotation() const;
    bool isIdentity() const;

    /// Scale first, then rotation, then translation: T * R * S.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    static Matrix4x4 Inverse(const Matrix4x4& matrix) { return matrix.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& matrix) { return matrix.transpose(); }
    /// Object-to-world transform placing an object at from, facing to (not a view matrix: a
    /// camera's view matrix is the inverse of this).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);
    /// Maps the view-space box [left, right] x [bottom, top] x [zNear, zFar] onto [-1, 1]^3.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    /// fov is the vertical field of view in degrees, aspect is width / height; zNear and
    /// zFar are positive distances in front of the camera.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
};

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
Vector4 operator*(const Matrix4x4& lhs, Vector4 v);
/// Approximate per column, like the vectors.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

} // namespace Engine
