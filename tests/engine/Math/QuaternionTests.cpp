/*
 * Pins the quaternion type: its Euler convention, its conversions, and the functions that aim,
 * step and blend rotations. Most checks either turn a known vector and look at where it lands, or
 * compare two rotations by the angle between them, because a quaternion and its negation describe
 * the same turn. Degenerate inputs such as zero axes, zero directions and opposite vectors have
 * defined results, which are tested beside the ordinary ones.
 */
#include "MathTestHelpers.h"
#include "engine/Math/Quaternion.h"

#include <gtest/gtest.h>

using Engine::Mathf;
using Engine::Quaternion;
using Engine::Vector3;
using MathTest::Near;
using MathTest::SameRotation;

TEST(Quaternion, EulerTurnsEachAxisTheLeftHandedWay) {
    const struct {
        // Forward is +Z, right is +X and up is +Y. A positive yaw takes forward to right, a
        // positive pitch takes forward to down, and a positive roll takes right to up.
        Vector3 euler, input, expected;
    } cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()}, // yaw right
        {{0, -90, 0}, Vector3::forward(), Vector3::left()}, {{0, 90, 0}, Vector3::right(), Vector3::back()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},                                                 // pitch down
        {{90, 0, 0}, Vector3::up(), Vector3::forward()},    {{0, 0, 90}, Vector3::right(), Vector3::up()}, // roll
        {{0, 0, 90}, Vector3::up(), Vector3::left()},       {{0, 180, 0}, Vector3::forward(), Vector3::back()},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected)) << ::testing::PrintToString(c.euler);
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Vector3 cases[] = {{30, 40, 50}, {-60, 10, 170}, {89, -120, 45}, {200, 300, 10}};
    for (const Vector3& e : cases) {
        // The rightmost factor acts first, so this reads as Z, then X, then Y.
        const Quaternion composed =
            Quaternion::Euler(0, e.y, 0) * Quaternion::Euler(e.x, 0, 0) * Quaternion::Euler(0, 0, e.z);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed)) << ::testing::PrintToString(e);
    }
    const Quaternion xyz = Quaternion::Euler(0, 0, 50) * Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0);
    // The opposite order must give a clearly different rotation; otherwise the loop above would
    // prove nothing about order.
    EXPECT_GT(Quaternion::Angle(Quaternion::Euler(30, 40, 50), xyz), 1.0f);
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    const struct {
        // These pitches stay within 90 degrees of level, where the angles can come back unchanged
        // apart from wrapping: -10 becomes 350 and 370 becomes 10. The 89.5 row sits just short of
        // the pole.
        Vector3 input, expected;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{45, 370, 0}, {45, 10, 0}},
        {{0, 90, 0}, {0, 90, 0}},
        {{0, 0, 359.5f}, {0, 0, 359.5f}},
        {{89.5f, 30, 20}, {89.5f, 30, 20}},
    };
    for (const auto& c : cases) {
        const Vector3 e = Quaternion::Euler(c.input).eulerAngles();
        EXPECT_TRUE(Near(e, c.expected, 2e-3f))
            << ::testing::PrintToString(c.input) << " -> " << ::testing::PrintToString(e);
    }
    // Other inputs only need to come back as the same rotation, each angle in range.
    for (const Vector3& input :
         {Vector3(120, 30, 40), Vector3(-170, 200, -95), Vector3(90, 30, 20), Vector3(-90, 10, 0)}) {
        // One rotation can have several Euler triples: pitch 120 equals pitch 60 with yaw and roll
        // each turned by 180. At a pitch of 90 or -90, yaw and roll turn about the same line, so
        // just their combination is fixed. The angles themselves are therefore not compared.
        const Vector3 e = Quaternion::Euler(input).eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(e[axis], 0.0f);
            // The range is half open: a full turn has to be reported as 0, not 360.
            EXPECT_LT(e[axis], 360.0f);
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(input), 0.02f))
            << ::testing::PrintToString(input);
    }
}

TEST(Quaternion, AngleAxisMatchesEulerAndRoundTrips) {
    // The axis need not have unit length; a length of 5 must not change the turn.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::up() * 5.0f), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(-30, Vector3::right()), Quaternion::Euler(-30, 0, 0)));
    // A zero axis has no direction to turn about, so the result is identity.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());

    const Vector3 axis = Vector3(1, 2, -2).normalized();
    float angle = 0.0f;
    Vector3 outAxis;
    // Both results are written through reference parameters.
    Quaternion::AngleAxis(70, axis).ToAngleAxis(angle, outAxis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    EXPECT_TRUE(Near(outAxis, axis));
    Quaternion::identity().ToAngleAxis(angle, outAxis);
    // With no turn, any axis would be valid, so the axis is left unchecked.
    EXPECT_EQ(angle, 0.0f);
}

TEST(Quaternion, LookRotationPointsForwardAlongTheDirection) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // A direction this short counts as zero; normalizing it would amplify rounding noise into a
    // heading.
    EXPECT_EQ(Quaternion::LookRotation(Vector3(1e-6f, 0, 0)), Quaternion::identity());

    // Lengths vary because only the direction should matter. None of these is vertical, so a level
    // right vector exists for each. Straight back is a half turn, where w is 0 and a conversion
    // that divides by w would break down.
    const Vector3 directions[] = {{0, 0, 1}, {1, 0, 0},      {0, 0, -3},   {-1, 0, 0},
                                  {1, 2, 3}, {-4, -1, 0.5f}, {0, 0.2f, -1}};
    for (const Vector3& d : directions) {
        const Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(Near(q * Vector3::forward(), d.normalized())) << ::testing::PrintToString(d);
        EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f); // no roll: right stays level
        EXPECT_GT((q * Vector3::up()).y, 0.0f);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
    // A custom up rolls the rotation; an up parallel to forward still faces forward.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::forward(), Vector3::right()) * Vector3::up(), Vector3::right()));
    // Here the default up hint is parallel to the view direction and cannot settle the roll, so
    // the facing is the one thing checked.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::down() * 2.0f) * Vector3::forward(), Vector3::down()));
}

TEST(Quaternion, FromToRotationTakesTheShortestTurn) {
    // Opposite vectors have a zero cross product and thus no unique axis. Whichever perpendicular
    // axis is picked, the turn must be 180 degrees and reach the target.
    const struct {
        Vector3 from, to;
        float angle = 0.0f;
    } cases[] = {
        {{1, 0, 0}, {0, 0, 1}, 90},
        {{0, 0, 2}, {0, 0, 5}, 0},
        {{1, 0, 0}, {-1, 0, 0}, 180},
        {{0, 1, 0}, {0, -3, 0}, 180},
        {{1, 2, 3}, {-2, 0.5f, 1}, Vector3::Angle({1, 2, 3}, {-2, 0.5f, 1})},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        // Both sides are normalized because a rotation keeps length: (0, 0, 2) cannot become (0,
        // 0, 5).
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized())) << ::testing::PrintToString(c.from);
        // Requiring the angle between the vectors rules out an extra twist about the target, which
        // the check above would not notice.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), c.angle, 1e-2f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, RotateTowardsIsCappedByMaxDegrees) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    for (const float maxDegrees : {0.0f, 1.0f, 30.0f, 89.0f}) {
        const Quaternion step = Quaternion::RotateTowards(from, to, maxDegrees);
        EXPECT_NEAR(Quaternion::Angle(from, step), maxDegrees, 1e-2f);
        // The two angles must add up to the full 90, so the step lies on the direct arc and not
        // beside it.
        EXPECT_NEAR(Quaternion::Angle(step, to), 90.0f - maxDegrees, 1e-2f);
    }
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 90.0f), to);
    // A limit larger than the remaining angle ends at the target instead of passing it.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 500.0f), to);
    // A negative limit turns away from the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, -10.0f), Quaternion::Euler(0, -10, 0)));

    // Stepping each frame arrives exactly and then holds.
    Quaternion q = from;
    // Nine steps cover the 90 degrees, so the tenth tests that the rotation stays put.
    for (int frame = 0; frame < 10; ++frame) {
        q = Quaternion::RotateTowards(q, to, 10.0f);
    }
    EXPECT_EQ(q, to);
}

TEST(Quaternion, SlerpAndLerpFollowTheShortArcAndClamp) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1.0f), a));
    // The unclamped form keeps turning past the end: 1.5 * 90 = 135.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 1.5f), Quaternion::Euler(0, 135, 0)));
    // Lerp is compared with an exact angle at the midpoint, where symmetry makes it agree with
    // Slerp. Elsewhere a normalized linear blend moves at an uneven rate.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 7.0f), b));

    // -b is the same rotation as b; the blend must still take the 90-degree way, not 270.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    // The dot product with the negated end is negative, so one side has to be flipped before
    // blending.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
}

TEST(Quaternion, AngleInverseAndComposition) {
    const Quaternion q = Quaternion::Euler(20, -50, 75);
    const Quaternion r = Quaternion::Euler(-5, 10, 200);
    const Vector3 v{1, -2, 0.5f};

    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 30, 0)), 30.0f, 1e-3f);
    // The cosine of half this angle rounds to exactly 1 in a float, so a formula built only on the
    // arccosine of the dot product would report 0.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0.01f, 0)), 0.01f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion{-q.x, -q.y, -q.z, -q.w}), 0.0f, 1e-3f);

    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(Near((q * r) * v, q * (r * v))); // the right-hand factor applies first
    EXPECT_NEAR((q * v).magnitude(), v.magnitude(), 1e-5f);
    EXPECT_EQ((Quaternion{0, 0, 0, 4}.normalized()), Quaternion::identity());
    // Zero length cannot be divided out, so identity is the fallback.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
    EXPECT_EQ(Quaternion(), Quaternion::identity());
}
