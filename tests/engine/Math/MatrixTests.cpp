/*
 * Pins the 4x4 matrix: storage order, transforms, inverse, projections and decomposition. A shared
 * table of position, rotation and scale sets feeds the composition, inverse and decomposition
 * tests, so each runs on the same range from identity to uneven scale. Expected values come from
 * the separate parts or from hand-worked points rather than from the matrix product alone.
 * Conventions matter here: column vectors, the right-hand factor applied first, and +Z as the
 * viewing direction.
 */
#include "MathTestHelpers.h"
#include "engine/Math/Matrix4x4.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

using Engine::Mathf;
using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;
using Engine::Vector4;
using MathTest::Near;
using MathTest::SameRotation;

namespace {

// The ingredients of one transform, kept apart so a test can compute the expected result without a
// matrix.
struct Trs {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// Each scale is positive and non-zero. Zero would make the matrix impossible to invert, and two
// negative axes look the same as a half turn, so the decomposition test could not recover the
// original parts.
const Trs kTransforms[] = {
    {{0, 0, 0}, Quaternion::identity(), {1, 1, 1}},
    {{1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 1}},
    {{-5, 0.5f, 12}, Quaternion::Euler(30, -45, 10), {2, 3, 0.5f}},
    {{100, -40, 7}, Quaternion::Euler(-80, 170, 95), {0.1f, 4, 1}},
};

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
    // Walks the flat storage and stops at the first mismatch. Index i is row i % 4 of column i /
    // 4, which helps when reading the failure message.
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(a[i] - b[i]) > tolerance) {
            return ::testing::AssertionFailure() << "element " << i << ": " << a[i] << " vs " << b[i];
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(Matrix4x4, StorageIsColumnMajorWithTranslationInTheLastColumn) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // Column 3 starts at index 3 * 4 = 12, so x, y and z sit at 12, 13 and 14.
    EXPECT_EQ(t[12], 1.0f);
    EXPECT_EQ(t[13], 2.0f);
    EXPECT_EQ(t[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t(3, 0), 0.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_TRUE(Near(t.GetPosition(), {1, 2, 3}));

    Matrix4x4 m;
    m(2, 1) = 7.0f;
    // Row 2 of column 1 is at flat index 6; the transpose must show the same value at row 1,
    // column 2.
    EXPECT_EQ(m[1 * 4 + 2], 7.0f);
    EXPECT_EQ(m.transpose()(1, 2), 7.0f);
    EXPECT_TRUE(Matrix4x4().isIdentity());
    EXPECT_FALSE(m.isIdentity());
    // Both accessors check their bounds: a row of 4 and a flat index of 16 are each one past the
    // end.
    EXPECT_THROW((void)m(4, 0), std::out_of_range);
    EXPECT_THROW((void)m[16], std::out_of_range);
}

TEST(Matrix4x4, TrsTransformsScaleThenRotateThenTranslate) {
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}};
    for (const Trs& trs : kTransforms) {
        const Matrix4x4 m = Matrix4x4::TRS(trs.position, trs.rotation, trs.scale);
        for (const Vector3& p : points) {
            // Scale acts along the local axes before the rotation turns them; with an uneven
            // scale, swapping the two would give another point.
            const Vector3 expected = trs.rotation * Vector3::Scale(trs.scale, p) + trs.position;
            EXPECT_TRUE(Near(m.MultiplyPoint(p), expected, 1e-4f));
            // With a bottom row of 0 0 0 1 the resulting w is 1, so the version for affine
            // matrices has to agree with the general one.
            EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected, 1e-4f));
            // Directions take scale and rotation but no translation.
            EXPECT_TRUE(Near(m.MultiplyVector(p), trs.rotation * Vector3::Scale(trs.scale, p), 1e-4f));
        }
        const Matrix4x4 composed =
            Matrix4x4::Translate(trs.position) * Matrix4x4::Rotate(trs.rotation) * Matrix4x4::Scale(trs.scale);
        EXPECT_TRUE(NearMatrix(m, composed, 1e-4f));
        // Rotation and translation leave volume unchanged, so the determinant is the product of
        // the scales: 2 * 3 * 0.5 = 3 for the third entry.
        EXPECT_NEAR(m.determinant(), trs.scale.x * trs.scale.y * trs.scale.z, 1e-4f);
    }
}

TEST(Matrix4x4, TrsTimesInverseIsIdentity) {
    for (const Trs& trs : kTransforms) {
        const Matrix4x4 m = Matrix4x4::TRS(trs.position, trs.rotation, trs.scale);
        // Multiplying in both orders checks that the result is a left inverse as well as a right
        // one.
        EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::identity(), 1e-4f));
        EXPECT_TRUE(NearMatrix(m.inverse() * m, Matrix4x4::identity(), 1e-4f));
        const Vector3 p{3, -1, 2};
        EXPECT_TRUE(Near(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p, 1e-4f));
    }
    // A projective matrix (bottom row not 0 0 0 1) inverts too.
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 1.5f, 0.3f, 100) *
                                 Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 2, 1});
    EXPECT_TRUE(NearMatrix(projection * Matrix4x4::Inverse(projection), Matrix4x4::identity(), 1e-4f));

    Matrix4x4 singular = Matrix4x4::Scale({1, 0, 1});
    // A flattened Y axis gives determinant 0. The result is the zero matrix, not an exception, so
    // callers can test for it.
    EXPECT_EQ(singular.inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4, ProductAppliesTheRightHandFactorFirst) {
    const Matrix4x4 a = Matrix4x4::TRS({1, 0, 0}, Quaternion::Euler(0, 90, 0), Vector3::one());
    const Matrix4x4 b = Matrix4x4::TRS({0, 0, 5}, Quaternion::Euler(45, 0, 0), {2, 2, 2});
    const Vector3 p{1, 2, 3};
    EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)), 1e-4f));
    // Scaling first gives 1 * 2 + 1 = 3 in x; translating first, as below, gives (1 + 1) * 2 = 4.
    EXPECT_TRUE(
        Near((Matrix4x4::Translate({1, 0, 0}) * Matrix4x4::Scale({2, 2, 2})).MultiplyPoint({1, 1, 1}), {3, 2, 2}));
    EXPECT_TRUE(
        Near((Matrix4x4::Scale({2, 2, 2}) * Matrix4x4::Translate({1, 0, 0})).MultiplyPoint({1, 1, 1}), {4, 2, 2}));
    // With w = 0 the translation column is multiplied by 0 and drops out.
    const Vector4 v = a * Vector4(p, 0.0f);
    EXPECT_TRUE(Near(v.xyz(), a.MultiplyVector(p)));
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumOntoTheUnitCube) {
    const float fov = 60.0f;
    const float aspect = 16.0f / 9.0f;
    const float zNear = 0.5f;
    const float zFar = 200.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    // Half the height of the view at depth 1, about 0.577 for 60 degrees. Multiplied by a depth it
    // gives the top edge there, and the aspect ratio turns it into the side edge.
    const float halfHeight = std::tan(fov * 0.5f * Mathf::Deg2Rad);
    // Near maps to -1 and far to 1, but depth between them is not linear. The last row therefore
    // takes its expected z from the matrix itself and really tests only x and y at depth 10.
    const struct {
        Vector3 view, ndc;
    } cases[] = {
        {{0, 0, zNear}, {0, 0, -1}},
        {{0, 0, zFar}, {0, 0, 1}},
        {{0, halfHeight * zNear, zNear}, {0, 1, -1}},
        {{-halfHeight * aspect * zFar, 0, zFar}, {-1, 0, 1}},
        {{halfHeight * aspect * 10, -halfHeight * 10, 10}, {1, -1, p.MultiplyPoint({0, 0, 10}).z}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(p.MultiplyPoint(c.view), c.ndc, 1e-4f)) << ::testing::PrintToString(c.view);
    }
    EXPECT_EQ((p * Vector4({1, 2, 7}, 1.0f)).w, 7.0f);                     // clip w is the view depth
    EXPECT_LT(p.MultiplyPoint({0, 0, 1}).z, p.MultiplyPoint({0, 0, 2}).z); // depth grows away from the camera
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoTheUnitCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 50);
    EXPECT_TRUE(Near(o.MultiplyPoint({-4, -3, 0.1f}), {-1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({4, 3, 50}), {1, 1, 1}));
    // Orthographic depth is linear, so the midpoint (0.1 + 50) / 2 = 25.05 lands on 0.
    EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, 25.05f}), {0, 0, 0}));
    const Matrix4x4 offCentre = Matrix4x4::Ortho(0, 800, 0, 600, -1, 1);
    // x = 400 is the middle of 0 to 800; y = 150 is a quarter of the way up, and 0.25 * 2 - 1 =
    // -0.5.
    EXPECT_TRUE(Near(offCentre.MultiplyPoint({400, 150, 0}), {0, -0.5f, 0}));
}

TEST(Matrix4x4, DecomposesScaleAndRotation) {
    for (const Trs& trs : kTransforms) {
        const Matrix4x4 m = Matrix4x4::TRS(trs.position, trs.rotation, trs.scale);
        EXPECT_TRUE(Near(m.lossyScale(), trs.scale, 1e-4f));
        EXPECT_TRUE(SameRotation(m.rotation(), trs.rotation, 0.01f));
    }
    // Column lengths alone would give +2. The mirroring has to show up as a minus sign, here on X.
    EXPECT_TRUE(Near(Matrix4x4::Scale({-2, 1, 1}).lossyScale(), {-2, 1, 1}));

    const Matrix4x4 look = Matrix4x4::LookAt({1, 1, 1}, {1, 1, 5}, Vector3::up());
    // LookAt places an object in the world instead of building a view matrix: 2 units ahead of z =
    // 1 is z = 3.
    EXPECT_TRUE(Near(look.MultiplyPoint({0, 0, 2}), {1, 1, 3}));
    const Matrix4x4 lookRight = Matrix4x4::LookAt({0, 0, 0}, {10, 0, 0}, Vector3::up());
    EXPECT_TRUE(Near(lookRight.MultiplyVector(Vector3::forward()), Vector3::right()));
}
