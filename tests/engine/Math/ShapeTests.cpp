/*
 * Checks rectangles, axis-aligned boxes and rays against numbers worked out by hand. Edge handling
 * is the main theme: a Rect leaves out its far edges, while a Bounds includes its faces, so
 * touching counts as a hit for one and not for the other. Rays feed the box intersection test,
 * which hands back the entry distance through an out parameter.
 */
#include "MathTestHelpers.h"
#include "engine/Math/Bounds.h"
#include "engine/Math/Ray.h"
#include "engine/Math/Rect.h"

#include <gtest/gtest.h>

using Engine::Bounds;
using Engine::Ray;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using MathTest::Near;

TEST(Rect, ContainsIsHalfOpenSoTilesNeverShareAPoint) {
    const Rect r{1, 2, 4, 3}; // x in [1, 5), y in [2, 5)
    const struct {
        Vector2 point;
        bool inside = false;
    } cases[] = {{{1, 2}, true},  {{3, 3}, true},       {{4.999f, 4.999f}, true}, {{5, 3}, false},
                 {{3, 5}, false}, {{0.999f, 3}, false}, {{3, 1.999f}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMax(), 5.0f);
    EXPECT_EQ(r.center(), Vector2(3, 3.5f));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 5), r);
}

// The comparison is strict: a rect starting at x = 2 only shares an edge with r, which ends at x =
// 2, so no area is common.
TEST(Rect, OverlapsNeedsSharedArea) {
    const Rect r{0, 0, 2, 2};
    EXPECT_TRUE(r.Overlaps({1, 1, 2, 2}));
    EXPECT_TRUE(r.Overlaps({0.5f, 0.5f, 0.5f, 0.5f})); // inside
    EXPECT_FALSE(r.Overlaps({2, 0, 1, 1}));            // touching edge
    EXPECT_FALSE(r.Overlaps({-3, -3, 1, 1}));
}

TEST(Bounds, ContainmentAndIntersectionIncludeTheFaces) {
    // The second argument is the full size, not the half size, so {2, 4, 6} yields extents {1, 2,
    // 3}.
    const Bounds b{{0, 0, 0}, {2, 4, 6}};
    EXPECT_TRUE(Near(b.extents, {1, 2, 3}));
    EXPECT_TRUE(Near(b.min(), {-1, -2, -3}));
    EXPECT_TRUE(Near(b.max(), {1, 2, 3}));
    EXPECT_TRUE(b.Contains({1, 2, 3}));
    EXPECT_TRUE(b.Contains({0, 0, 0}));
    EXPECT_FALSE(b.Contains({1.001f, 0, 0}));
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2}))); // touching
    EXPECT_TRUE(b.Intersects(Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f})));
    EXPECT_FALSE(b.Intersects(Bounds({2.5f, 0, 0}, {1, 1, 1})));
}

TEST(Bounds, EncapsulateGrowsJustEnough) {
    Bounds b{{0, 0, 0}, {2, 2, 2}};
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_TRUE(Near(b.min(), {-1, -1, -1}));
    EXPECT_TRUE(Near(b.max(), {3, 1, 1}));
    b.Encapsulate(Vector3(0, 0, 0)); // already inside
    EXPECT_TRUE(Near(b.max(), {3, 1, 1}));
    // This box spans y 4.5 to 5.5, so only max.y moves, and the y size becomes 5.5 + 1 = 6.5.
    b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_TRUE(Near(b.min(), {-1, -1, -1}));
    EXPECT_TRUE(Near(b.max(), {3, 5.5f, 1}));
    // Expand adds the amount to the whole size, not to each side: {4, 6.5, 2} becomes {6, 8.5, 4}.
    b.Expand(2.0f);
    EXPECT_TRUE(Near(b.size(), {6, 8.5f, 4}));
}

TEST(Bounds, ClosestPointAndSqrDistance) {
    const Bounds b{{0, 0, 0}, {2, 2, 2}};
    // A point is clamped axis by axis: (2, 3, 0) goes to (1, 1, 0), and 1² + 2² gives 5. An inside
    // point is its own closest point, at distance 0.
    const struct {
        Vector3 point, closest;
        float sqrDistance = 0.0f;
    } cases[] = {{{0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, 0},
                 {{3, 0, 0}, {1, 0, 0}, 4},
                 {{2, 3, 0}, {1, 1, 0}, 5},
                 {{-2, -2, -2}, {-1, -1, -1}, 3}};
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(b.ClosestPoint(c.point), c.closest));
        EXPECT_NEAR(b.SqrDistance(c.point), c.sqrDistance, 1e-5f);
    }
}

TEST(Bounds, IntersectRayReportsTheEntryDistance) {
    const Bounds b{{0, 0, 10}, {2, 2, 2}};
    float distance = -1.0f;
    EXPECT_TRUE(b.IntersectRay(Ray({0, 0, 0}, {0, 0, 1}), distance));
    EXPECT_NEAR(distance, 9.0f, 1e-5f);
    // The start lies within the box, so the distance is exactly 0, replacing the 9 left by the
    // call before.
    EXPECT_TRUE(b.IntersectRay(Ray({0, 0, 10}, {1, 1, 0}), distance)); // from inside
    EXPECT_EQ(distance, 0.0f);
    EXPECT_TRUE(b.IntersectRay(Ray({-5, 0.5f, 10}, {1, 0, 0}), distance));
    EXPECT_NEAR(distance, 4.0f, 1e-5f);
    EXPECT_FALSE(b.IntersectRay(Ray({0, 0, 0}, {0, 0, -1}))); // pointing away
    EXPECT_FALSE(b.IntersectRay(Ray({0, 5, 0}, {0, 0, 1})));  // parallel, outside the slab
    // By the time this diagonal reaches z = 9, y is 9 too, far above the top face at 1.
    EXPECT_FALSE(b.IntersectRay(Ray({0, 0, 0}, {0, 1, 1})));
}

TEST(MathRay, DirectionIsNormalised) {
    // The direction is scaled to unit length, so GetPoint takes a real distance: 2.5 along z gives
    // 3 + 2.5 = 5.5.
    Ray ray({1, 2, 3}, {0, 0, 10});
    EXPECT_TRUE(Near(ray.direction(), Vector3::forward()));
    EXPECT_TRUE(Near(ray.GetPoint(2.5f), {1, 2, 5.5f}));
    // {3, 0, 4} has length 5 and becomes {0.6, 0, 0.8}; five units along it add {3, 0, 4} to the
    // origin.
    ray.SetDirection({3, 0, 4});
    EXPECT_NEAR(ray.direction().magnitude(), 1.0f, 1e-6f);
    EXPECT_TRUE(Near(ray.GetPoint(5), {4, 2, 7}));
}
