/*
 * Pins down the arithmetic of the 2, 3 and 4 component vectors, mostly through Vector3, with spot
 * checks that the other two follow the same rules. Many cases sit on a limit: the equality
 * tolerance, the length below which a vector has no direction, interpolation factors outside 0 to
 * 1, and steps longer than the way left. Near compares results that carry rounding, while
 * EXPECT_EQ on vectors goes through their own tolerant operator. The damping tests run as loops,
 * because each call depends on the velocity left by the one before.
 */
#include "MathTestHelpers.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Math/Vector4.h"

#include <gtest/gtest.h>
#include <stdexcept>

using Engine::Mathf;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;
using MathTest::Near;

TEST(Vector3, EqualityToleratesOnlyRoundingNoise) {
    struct Case {
        Vector3 a, b;
        bool equal = false;
    };
    // The tolerance lies between 5e-6 and 1.2e-5. At 100 neighbouring floats are about 7.6e-6
    // apart, so the third row differs by a single float step and still has to compare equal.
    const Case cases[] = {
        {{1, 2, 3}, {1, 2, 3}, true},
        {{0, 0, 0}, {5e-6f, 0, 0}, true},
        {{100, 0, 0}, {100.000008f, 0, 0}, true},
        {{0, 0, 0}, {1.2e-5f, 0, 0}, false},
        {{1, 2, 3}, {1, 2, 3.0001f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << ::testing::PrintToString(c.a) << " vs " << ::testing::PrintToString(c.b);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(Vector3, NormalizeGivesZeroAtOrBelowTheThreshold) {
    const struct {
        float length;
        // 1e-5 itself still counts as zero length, while 1.5e-5 is scaled up to a full unit
        // vector.
        bool zero;
    } cases[] = {{0.0f, true}, {1e-6f, true}, {1e-5f, true}, {1.5e-5f, false}, {0.5f, false}, {1e6f, false}};
    for (const auto& c : cases) {
        Vector3 v{0.0f, -c.length, 0.0f};
        v.Normalize();
        const Vector3 expected = c.zero ? Vector3::zero() : Vector3::down();
        EXPECT_TRUE(Near(v, expected)) << "length " << c.length;
        // The in-place Normalize, the copying normalized() and the Vector2 version must all switch
        // at the same length.
        EXPECT_TRUE(Near(Vector3(c.length, 0, 0).normalized(), c.zero ? Vector3::zero() : Vector3::right()));
        const Vector2 v2 = Vector2(0.0f, c.length).normalized();
        EXPECT_EQ(v2 == Vector2::zero(), c.zero) << "length " << c.length;
    }
}

TEST(Vector3, AxesAreLeftHandedWithYUp) {
    // The order of operands matters, since swapping them negates a cross product. These three
    // follow one cycle, up, forward, right, so a wrong sign in one component shows up.
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right()));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward()));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up()));
    EXPECT_TRUE(Near(-Vector3::forward(), Vector3::back()));
    EXPECT_TRUE(Near(-Vector3::right(), Vector3::left()));
    EXPECT_TRUE(Near(-Vector3::up(), Vector3::down()));
}

TEST(Vector3, MoveTowardsNeverOvershoots) {
    const Vector3 start{1, 1, 1};
    const Vector3 target{4, 5, 1}; // 5 away
    for (const float step : {0.0f, 1.0f, 4.999f, 5.0f, 7.0f, 100.0f}) {
        const Vector3 moved = Vector3::MoveTowards(start, target, step);
        // The two distances add up to 5 for each step, which is only possible if the moved point
        // lies on the straight line between start and target.
        EXPECT_NEAR(Vector3::Distance(moved, target), Mathf::Max(0.0f, 5.0f - step), 1e-5f) << "step " << step;
        EXPECT_NEAR(Vector3::Distance(start, moved), Mathf::Min(step, 5.0f), 1e-5f) << "step " << step;
    }
    // The unit direction is {0.6, 0.8, 0}, so a step of -1 gives {1 - 0.6, 1 - 0.8, 1}.
    EXPECT_TRUE(Near(Vector3::MoveTowards(start, target, -1.0f), Vector3(0.4f, 0.2f, 1.0f))); // backs away
}

TEST(Vector3, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector3 a{0, 0, 0};
    const Vector3 b{2, 4, -6};
    // The factor is clamped to 0..1, so -1 returns a and 3 returns b. LerpUnclamped with 1.5 goes
    // half as far again, to 1.5 times b.
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, -1.0f), a));
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 0.25f), Vector3(0.5f, 1.0f, -1.5f)));
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 3.0f), b));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(3, 6, -9)));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 2}, 5.0f), Vector2(2, 2));
    EXPECT_EQ(Vector4::Lerp({}, {1, 1, 1, 1}, -2.0f), Vector4::zero());
}

TEST(Vector3, AngleIsUnsignedDegreesAndSignedAngleFollowsTheAxis) {
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::forward()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f, 1e-4f);
    // Only direction counts: the length of 3 has no effect on the angle.
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 0, 0), Vector3(-3, 0, 0)), 180.0f, 1e-4f);
    // A zero vector has no direction, and the angle is defined as 0 instead of coming out as NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    // Small angles must not collapse to 0 (as acos of a dot rounding to 1 would).
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 0, 0), Vector3(1, 1e-4f, 0)), 1e-4f * Mathf::Rad2Deg, 1e-7f);

    // Clockwise seen from above is positive, matching a positive yaw.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    // Swapping the two vectors flips the sign, and so does reversing the axis, which is why the
    // next case is positive again.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::down()), 90.0f, 1e-4f);
}

TEST(Vector3, RotateTowardsIsCappedByAngleAndMagnitude) {
    const Vector3 from = Vector3::right() * 2.0f;
    const Vector3 to = Vector3::forward() * 4.0f;
    // Angle and length are limited separately: the turn of 90 degrees is cut to 0.25 radians, and
    // the length grows from 2 by 0.5 instead of reaching 4.
    const Vector3 step = Vector3::RotateTowards(from, to, 0.25f, 0.5f);
    EXPECT_NEAR(Vector3::Angle(from, step) * Mathf::Deg2Rad, 0.25f, 1e-5f);
    EXPECT_NEAR(step.magnitude(), 2.5f, 1e-5f);
    EXPECT_NEAR(step.y, 0.0f, 1e-6f); // stays in the plane of from and to
    EXPECT_GT(step.z, 0.0f);

    // Both limits exceed what is needed, about 1.57 radians and 2 units, so the result lands on
    // the target without passing it.
    EXPECT_TRUE(Near(Vector3::RotateTowards(from, to, 10.0f, 10.0f), to));
    EXPECT_TRUE(Near(Vector3::RotateTowards(from, to, -10.0f, 0.0f), Vector3::back() * 2.0f)); // away, up to opposite
    // A zero start has no direction to turn from, so it takes the target's direction and grows
    // from length 0 by the allowed 1.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::zero(), to, 1.0f, 1.0f), Vector3(0, 0, 1)));
    const Vector3 turned = Vector3::RotateTowards(Vector3::right(), Vector3::left(), 0.5f, 0.0f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), turned) * Mathf::Deg2Rad, 0.5f, 1e-5f); // opposite: any plane
}

TEST(Vector3, SlerpTurnsDirectionAndLerpsLength) {
    const Vector3 a = Vector3::right();
    const Vector3 b = Vector3::forward() * 3.0f;
    // Halfway between lengths 1 and 3 is 2, and halfway through the 90 degree turn is 45. A plain
    // Lerp would give {0.5, 0, 1.5}, which is shorter and at another angle.
    const Vector3 mid = Vector3::Slerp(a, b, 0.5f);
    EXPECT_NEAR(mid.magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(a, mid), 45.0f, 1e-3f);
    EXPECT_TRUE(Near(Vector3::Slerp(a, b, -1.0f), a));
    EXPECT_TRUE(Near(Vector3::Slerp(a, b, 2.0f), b));
    EXPECT_NEAR(Vector3::Angle(a, Vector3::SlerpUnclamped(a, b, 1.5f)), 135.0f, 1e-3f);
    // Between opposite directions the plane of the turn is not determined, so only the length and
    // the height are checked, not the exact vector.
    const Vector3 halfTurn = Vector3::Slerp(Vector3::up(), Vector3::down(), 0.5f);
    EXPECT_NEAR(halfTurn.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(halfTurn.y, 0.0f, 1e-5f);
}

TEST(Vector3, ProjectionsAndReflection) {
    // The axis has length 5 on purpose: the result must not depend on it. The projection {0, 2, 0}
    // and the in-plane part {1, 0, 3} add up to the input.
    EXPECT_TRUE(Near(Vector3::Project({1, 2, 3}, {0, 5, 0}), {0, 2, 0}));
    // Projecting onto a zero vector would divide by its squared length of 0, so it has to give
    // zero.
    EXPECT_TRUE(Near(Vector3::Project({1, 2, 3}, Vector3::zero()), Vector3::zero()));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3}));
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
    // The input has length 5, so a limit of 2.5 halves it, while a limit of 6 leaves it alone.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 0, 4}, 2.5f), {1.5f, 0, 2.0f}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 0, 4}, 6.0f), {3, 0, 4}));
    EXPECT_TRUE(Near(Vector3::Scale({1, 2, 3}, {2, -1, 0}), {2, -2, 0}));
    EXPECT_TRUE(Near(Vector3::Min({1, 5, -2}, {3, 0, -1}), {1, 0, -2}));
    EXPECT_TRUE(Near(Vector3::Max({1, 5, -2}, {3, 0, -1}), {3, 5, -1}));
}

TEST(Vector3, SmoothDampSettlesWithoutOvershootAndHonoursMaxSpeed) {
    Vector3 position{0, 0, 0};
    const Vector3 target{10, 0, 5};
    Vector3 velocity;
    const float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < 600; ++frame) {
        // SmoothDamp reads and updates velocity, so the same variable has to be passed on from
        // frame to frame. At 20 units a second, one frame may cover at most 20 / 60, about 0.33.
        const Vector3 next = Vector3::SmoothDamp(position, target, velocity, 0.3f, 20.0f, dt);
        EXPECT_LE(Vector3::Distance(next, position), 20.0f * dt + 1e-4f);
        EXPECT_GE(Vector3::Dot(target - next, target), -1e-4f); // never past the target
        position = next;
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));
    // At speed 100 a frame would cover about 1.67, more than the 1 unit left. The result must stop
    // on the target, and the velocity must be cleared so that the next frame doesn't carry on past
    // it.
    velocity = {0, 100, 0};
    EXPECT_TRUE(Near(Vector3::SmoothDamp({0, 9, 0}, {0, 10, 0}, velocity, 0.25f, Mathf::Infinity, dt), {0, 10, 0}));
    EXPECT_TRUE(Near(velocity, Vector3::zero()));
    // A frame of zero length must not move the position, however far away the target is.
    const Vector3 held = Vector3::SmoothDamp(position, {0, 0, 0}, velocity, 0.3f, Mathf::Infinity, 0.0f);
    EXPECT_TRUE(Near(held, position));
}

TEST(Vector3, ConversionsAndIndexing) {
    EXPECT_TRUE(Near(Vector3(Vector2(1, 2)), {1, 2, 0}));
    EXPECT_TRUE(Near(Vector3(Vector2(1, 2), 7), {1, 2, 7}));
    EXPECT_EQ(Vector3(1, 2, 3).xy(), Vector2(1, 2));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1.0f), Vector4(1, 2, 3, 1));
    EXPECT_TRUE(Near(Vector4(1, 2, 3, 4).xyz(), {1, 2, 3}));

    Vector3 v{1, 2, 3};
    // The index operator returns a reference that can be written through, so the sum becomes 1 + 2
    // + 9.
    v[2] = 9;
    EXPECT_EQ(v[0] + v[1] + v[2], 12.0f);
    // An index equal to the component count throws, and so does a negative one. The cast to void
    // discards the value, as only the throw matters.
    EXPECT_THROW((void)v[3], std::out_of_range);
    EXPECT_THROW((void)Vector2()[-1], std::out_of_range);
    EXPECT_THROW((void)Vector4()[4], std::out_of_range);
}

TEST(Vector2, AnglesTurnsAndDamping) {
    // In 2D a counterclockwise turn, from right to up, is positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle({1, 0}, {-1, 1}), 135.0f, 1e-4f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 10.0f), Vector2(3, 4));
    EXPECT_EQ(Vector2(1, 2) * Vector2(3, 4), Vector2(3, 8));

    Vector2 velocity{0, 0};
    Vector2 position{0, 0};
    for (int frame = 0; frame < 300; ++frame) {
        position = Vector2::SmoothDamp(position, {3, -4}, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
        // The target is 5 from the origin where the motion starts, so a length above 5 would mean
        // an overshoot.
        EXPECT_LE(position.magnitude(), 5.0f + 1e-5f);
    }
    EXPECT_NEAR(Vector2::Distance(position, {3, -4}), 0.0f, 1e-3f);
}
