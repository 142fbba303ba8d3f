/*
 * Builds, reads, combines and inverts 4x4 transforms. Access by row and column goes through one
 * bounds-checked index helper, while the vector products read the array directly and depend on the
 * same layout. The affine builders end in TRS, which writes rotated, scaled axes as columns;
 * lossyScale and rotation later recover scale and orientation from those columns. Determinant and
 * inverse share one set of 2x2 minors, so a change to the order of the minors must be carried
 * through both.
 */
#include "engine/Math/Matrix4x4.h"

#include <stdexcept>

namespace Engine {

namespace {

// Checks row and column separately because a bad pair can still land inside the array: row 4,
// column 0 would give 4, which is element (0, 1). A valid pair such as row 1, column 3 gives 13.
std::size_t ElementIndex(int row, int column) {
    if (row < 0 || row > 3 || column < 0 || column > 3) {
        throw std::out_of_range("Matrix4x4 row or column");
    }
    return static_cast<std::size_t>(column) * 4 + static_cast<std::size_t>(row);
}

// The 2x2 minors of the top two rows (s) and the bottom two rows (c). The determinant and
// the adjugate are both short sums of their products (Laplace expansion by complementary minors).
struct Minors {
    // Both arrays list the column pairs in the order 01, 02, 03, 12, 13, 23. Determinant and
    // inverse rely on these positions.
    std::array<float, 6> s;
    std::array<float, 6> c;

    explicit Minors(const Matrix4x4& a)
        : s{a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1), a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2),
            a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3), a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2),
            a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3), a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3)},
          c{a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1), a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2),
            a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3), a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2),
            a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3), a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3)} {}

    float Determinant() const {
        // Index i pairs with 5 - i, so each product joins complementary columns: s[1] uses columns
        // 0 and 2, c[4] uses 1 and 3.
        return s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
    }
};

} // namespace

float Matrix4x4::operator()(int row, int column) const {
    return m[ElementIndex(row, column)];
}

float& Matrix4x4::operator()(int row, int column) {
    return m[ElementIndex(row, column)];
}

Vector4 Matrix4x4::GetColumn(int column) const {
    return {(*this)(0, column), (*this)(1, column), (*this)(2, column), (*this)(3, column)};
}

Vector4 Matrix4x4::GetRow(int row) const {
    return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
}

void Matrix4x4::SetColumn(int column, Vector4 v) {
    for (int row = 0; row < 4; ++row) {
        (*this)(row, column) = v[row];
    }
}

void Matrix4x4::SetRow(int row, Vector4 v) {
    for (int column = 0; column < 4; ++column) {
        (*this)(row, column) = v[column];
    }
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 result = *this * Vector4(point, 1.0f);
    // For an affine matrix w is 1 and the divide changes nothing; for a Perspective matrix w is
    // the view depth, which gives the foreshortening.
    return result.xyz() / result.w;
}

// Agrees with MultiplyPoint only while the bottom row is (0, 0, 0, 1), as TRS leaves it, because
// that row is not read here.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
    return MultiplyVector(point) + GetPosition();
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

float Matrix4x4::determinant() const {
    return Minors(*this).Determinant();
}

Matrix4x4 Matrix4x4::inverse() const {
    const Matrix4x4& a = *this;
    const Minors minors(a);
    const auto [s0, s1, s2, s3, s4, s5] = minors.s;
    const auto [c0, c1, c2, c3, c4, c5] = minors.c;
    const float det = minors.Determinant();
    // The test is exact, so a small but valid determinant still inverts: a uniform scale of 0.001
    // has one of about 1e-9.
    if (det == 0.0f) {
        return zero();
    }
    const float k = 1.0f / det;
    Matrix4x4 b;
    // Adjugate divided by determinant. Each element is a signed 3x3 cofactor expanded over ready
    // minors: columns 0 and 1 of b use the c set, columns 2 and 3 the s set.
    b(0, 0) = (a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * k;
    b(0, 1) = (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * k;
    b(0, 2) = (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * k;
    b(0, 3) = (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * k;
    b(1, 0) = (-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * k;
    b(1, 1) = (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * k;
    b(1, 2) = (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * k;
    b(1, 3) = (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * k;
    b(2, 0) = (a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * k;
    b(2, 1) = (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * k;
    b(2, 2) = (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * k;
    b(2, 3) = (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * k;
    b(3, 0) = (-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * k;
    b(3, 1) = (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * k;
    b(3, 2) = (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * k;
    b(3, 3) = (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * k;
    return b;
}

Matrix4x4 Matrix4x4::transpose() const {
    // The constructor takes columns, so handing it the rows is the whole transposition.
    return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)};
}

Vector3 Matrix4x4::lossyScale() const {
    const Vector3 c0 = GetColumn(0).xyz();
    const Vector3 c1 = GetColumn(1).xyz();
    const Vector3 c2 = GetColumn(2).xyz();
    // A negative triple product means an odd number of axes is flipped. Which one cannot be told
    // from the matrix, so x carries the sign: a scale of (1, -2, 3) comes back as (-1, 2, 3).
    const float mirror = Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0.0f ? -1.0f : 1.0f;
    return {c0.magnitude() * mirror, c1.magnitude(), c2.magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    // Column 0 is not consulted, and LookRotation normalises its inputs, which is what drops the
    // scale.
    return Quaternion::LookRotation(GetColumn(2).xyz(), GetColumn(1).xyz());
}

bool Matrix4x4::isIdentity() const {
    // Compares the elements exactly, unlike operator==, so a matrix with slight rounding error is
    // not reported as identity.
    return m == identity().m;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Rotating a vector needs a unit quaternion; without this step its length would leak into the
    // scale. A zero quaternion becomes identity.
    const Quaternion q = rotation.normalized();
    // Scaling each rotated axis by its own factor gives the columns of R * S directly, without
    // multiplying matrices.
    const Vector3 right = q * Vector3::right() * scale.x;
    const Vector3 up = q * Vector3::up() * scale.y;
    const Vector3 forward = q * Vector3::forward() * scale.z;
    return {Vector4(right, 0.0f), Vector4(up, 0.0f), Vector4(forward, 0.0f), Vector4(position, 1.0f)};
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    return TRS(offset, Quaternion::identity(), Vector3::one());
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
    return TRS(Vector3::zero(), rotation, Vector3::one());
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    return TRS(Vector3::zero(), Quaternion::identity(), scale);
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    // Starts from identity so that w stays 1. With zNear 1 and zFar 3, the z row becomes z - 2,
    // taking 1 to -1 and 3 to 1.
    Matrix4x4 r;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    const float focal = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r = zero();
    r(0, 0) = focal / aspect;
    r(1, 1) = focal;
    // With zNear 1 and zFar 3 this is 2 and the next term -3, so depth 1 gives (2 - 3) / 1 = -1
    // and depth 3 gives (6 - 3) / 3 = 1.
    r(2, 2) = (zFar + zNear) / (zFar - zNear);
    r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    Matrix4x4 result = Matrix4x4::zero();
    for (int column = 0; column < 4; ++column) {
        // Column j of a product is lhs applied to column j of rhs.
        result.SetColumn(column, lhs * rhs.GetColumn(column));
    }
    return result;
}

Vector4 operator*(const Matrix4x4& lhs, Vector4 v) {
    const auto& m = lhs.m;
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w, m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int column = 0; column < 4; ++column) {
        if (a.GetColumn(column) != b.GetColumn(column)) {
            return false;
        }
    }
    return true;
}

} // namespace Engine
