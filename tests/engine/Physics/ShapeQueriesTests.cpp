// Exact volume tests, chosen where the enclosing boxes overlap but the volumes may not.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Math/Quaternion.h"
#include "engine/Physics/ColliderShape.h"
#include "engine/Physics/ShapeQueries.h"

using Engine::ColliderShape;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

ColliderShape S(Vector3 center, float radius) { return ColliderShape::Sphere(center, radius); }
// Takes half extents, so {1, 1, 1} is a cube with edges of 2. The box's axes are the unit vectors
// turned by the Euler angles, given in degrees.
ColliderShape B(Vector3 center, Vector3 half, Vector3 euler = {}) {
    const Quaternion q = Quaternion::Euler(euler);
    return ColliderShape::Box(center, {q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()}, half);
}
// The two points are the centres of the round ends, so the volume reaches one radius beyond each
// of them.
ColliderShape C(Vector3 a, Vector3 b, float radius) { return ColliderShape::Capsule(a, b, radius); }

struct Case {
    const char* name;
    ColliderShape a;
    ColliderShape b;
    bool overlap;
};

TEST(ShapeQueries, OverlapIsExactForEveryPairOfShapes) {
    // Half the diagonal of a unit box's face. Each box turned by 45 degrees reaches this far in Y,
    // so the crossed edges meet at a centre distance of 2 * root2, and the cases lie 0.05 to
    // either side.
    const float root2 = std::sqrt(2.0f);
    const Vector3 unit{1, 1, 1};
    // The pairs lie close to the limit. A sphere at 1.6 is 0.6 off the corner on each axis, which
    // is 1.04 away and misses with radius 1; at 1.5 it is 0.87 away and touches. The upright
    // capsule's axis is 1.3 * root2 - 1 = 0.84 from the turned box's face, between the radii 0.8
    // and 0.9.
    const std::vector<Case> cases{
        {"spheres touching", S({0, 0, 0}, 1), S({2, 0, 0}, 1), true},
        {"spheres apart", S({0, 0, 0}, 1), S({2.01f, 0, 0}, 1), false},
        {"sphere off a box corner", B({0, 0, 0}, unit), S({1.6f, 1.6f, 1.6f}, 1), false},
        {"sphere over a box corner", B({0, 0, 0}, unit), S({1.5f, 1.5f, 1.5f}, 1), true},
        {"boxes touching faces", B({0, 0, 0}, unit), B({2, 0, 0}, unit), true},
        // Crossed edges: only the cross product of the two edge directions separates them.
        {"crossed box edges apart", B({0, 0, 0}, unit, {0, 0, 45}), B({0, 2 * root2 + 0.05f, 0}, unit, {45, 0, 0}),
         false},
        {"crossed box edges through", B({0, 0, 0}, unit, {0, 0, 45}), B({0, 2 * root2 - 0.05f, 0}, unit, {45, 0, 0}),
         true},
        {"capsule beside a turned box", B({0, 0, 0}, unit, {0, 45, 0}), C({1.3f, -1, 1.3f}, {1.3f, 1, 1.3f}, 0.8f),
         false},
        {"capsule against a turned box", B({0, 0, 0}, unit, {0, 45, 0}), C({1.3f, -1, 1.3f}, {1.3f, 1, 1.3f}, 0.9f),
         true},
        {"capsule through a box", C({-5, 0, 0}, {5, 0, 0}, 0.1f), B({0, 0, 0}, unit), true},
        {"crossed capsules apart", C({-1, 0, 0}, {1, 0, 0}, 0.5f), C({0, -1, 1}, {0, 1, 1}, 0.49f), false},
        {"crossed capsules touching", C({-1, 0, 0}, {1, 0, 0}, 0.5f), C({0, -1, 1}, {0, 1, 1}, 0.51f), true},
        {"sphere past a capsule end", C({0, 0, 0}, {0, 2, 0}, 0.5f), S({0, 3, 0}, 0.49f), false},
        {"sphere on a capsule end", C({0, 0, 0}, {0, 2, 0}, 0.5f), S({0, 2.9f, 0}, 0.5f), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::ShapeQueries::Overlap(c.a, c.b), c.overlap) << c.name;
        // The answer must not depend on the order of the arguments, so mixed pairs listed in one
        // order are tested in both.
        EXPECT_EQ(Engine::ShapeQueries::Overlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(ShapeQueries, CastsFromInsideOrStartingInContactHitNothing) {
    const ColliderShape box = B({0, 0, 0}, {1, 1, 1});
    float distance = 0.0f;
    Vector3 normal;
    EXPECT_FALSE(Engine::ShapeQueries::Raycast(box, {0, 0, 0}, {0, 0, 1}, 10.0f, distance, normal));
    // The centre is outside the box but only 0.4 from its face, less than the radius of 0.5, so
    // the cast starts in contact.
    EXPECT_FALSE(Engine::ShapeQueries::SphereCast(box, {0, 0, 1.4f}, 0.5f, {0, 0, 1}, 10.0f, distance, normal));
    // Starts 0.6 from the face, so the sphere travels 0.1 before it touches. The normal points
    // back towards the start.
    ASSERT_TRUE(Engine::ShapeQueries::SphereCast(box, {0, 0, 1.6f}, 0.5f, {0, 0, -1}, 10.0f, distance, normal));
    EXPECT_NEAR(distance, 0.1f, 1e-4f);
    EXPECT_NEAR(normal.z, 1.0f, 1e-4f);
}

} // namespace
