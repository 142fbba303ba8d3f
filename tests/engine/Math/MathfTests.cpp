/*
 * Pins the scalar maths helpers: rounding, tolerant comparison, interpolation, wrapping, angles
 * and smoothing. Many tests run a table of inputs through one function and stream the input into
 * the message, so a failure names its row. The stepping tests instead feed each result back in as
 * the next input, as a frame loop would, and check both the single steps and the arrival.
 */
#include "engine/Math/Mathf.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using Engine::Mathf;

TEST(Mathf, EpsilonIsTheSmallestDenormal) {
    EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
    EXPECT_EQ(std::fpclassify(Mathf::Epsilon), FP_SUBNORMAL);
    // Half of the smallest denormal lies midway between 0 and Epsilon, and the tie rounds to 0: no
    // smaller positive float exists.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
    EXPECT_NEAR(Mathf::Deg2Rad * 180.0f, Mathf::PI, 1e-6f);
    EXPECT_NEAR(Mathf::Rad2Deg * Mathf::PI, 180.0f, 1e-4f);
}

TEST(Mathf, RoundingSendsHalvesToEven) {
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2; rounding halves away from zero
    // would give 3 for the latter. The -0.5 row accepts either sign of zero, since -0 compares
    // equal to 0.
    const struct {
        float input;
        float rounded;
    } cases[] = {{0.5f, 0},   {1.5f, 2},  {2.5f, 2},  {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},
                 {-2.5f, -2}, {0.49f, 0}, {0.51f, 1}, {-3.7f, -4}, {7.0f, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Round(c.input), c.rounded) << c.input;
        EXPECT_EQ(Mathf::RoundToInt(c.input), static_cast<int>(c.rounded)) << c.input;
    }
}

TEST(Mathf, FloorAndCeilToIntGoTowardTheirInfinities) {
    // The negative rows tell floor from truncation: a plain cast of -1.2 gives -1, while its floor
    // is -2.
    const struct {
        float input;
        int floor, ceil;
    } cases[] = {{1.2f, 1, 2}, {-1.2f, -2, -1}, {-0.5f, -1, 0}, {3.0f, 3, 3}, {-3.0f, -3, -3}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::FloorToInt(c.input), c.floor) << c.input;
        EXPECT_EQ(Mathf::CeilToInt(c.input), c.ceil) << c.input;
    }
}

TEST(Mathf, ApproximatelyIsRelativeWithADenormalFloor) {
    // The allowed gap grows with the operands: 0.5 is close at a million, yet 0.00001 is too much
    // at 1. Next to zero a relative gap would shrink to nothing, so a tiny fixed floor still
    // accepts 1e-45 but not 1e-40.
    const struct {
        float a, b;
        bool close;
    } cases[] = {{1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false}, {1e6f, 1e6f + 0.5f, true},
                 {1e6f, 1e6f + 2.0f, false}, {0.0f, 1e-45f, true},    {0.0f, 1e-40f, false},
                 {-2.0f, 2.0f, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.close) << c.a << " vs " << c.b;
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.close) << c.b << " vs " << c.a;
    }
}

TEST(Mathf, ClampLerpAndInverseLerp) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 0.25f), 12.5f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 2.0f), 20.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    // A descending range works as well: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // Equal ends would mean dividing by zero; the defined answer is 0.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
}

TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive too.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
}

TEST(Mathf, MinAndMaxOfLists) {
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 7.5f}), 7.5f);
    EXPECT_EQ(Mathf::Min({4, 9, 2}), 2);
    EXPECT_EQ(Mathf::Max({4, 9, 2}), 9);
    const std::vector<float> empty;
    // An empty list is legal input and yields 0.
    EXPECT_EQ(Mathf::Min(empty), 0.0f);
    EXPECT_EQ(Mathf::Max(empty), 0.0f);
}

TEST(Mathf, RepeatAndPingPongWrapNegativeTimeToo) {
    const struct {
        // Repeat wraps upwards into the range, so -1 with length 3 becomes 2. PingPong has a
        // period of twice the length: -1 wraps to 5 within 6, and 3 - |5 - 3| = 1. An exact
        // multiple, as in the row for 6, returns to 0.
        float t, length, repeat, pingPong;
    } cases[] = {{0.5f, 3, 0.5f, 0.5f},  {4.0f, 3, 1.0f, 2.0f}, {7.0f, 3, 1.0f, 1.0f},
                 {-1.0f, 3, 2.0f, 1.0f}, {6.0f, 3, 0.0f, 0.0f}, {-7.5f, 2, 0.5f, 0.5f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-6f) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-6f) << c.t;
    }
}

TEST(Mathf, AnglesTakeTheShortWayRound) {
    const struct {
        // Results lie above -180 and up to 180 inclusive, so a half turn is reported as +180. For
        // example, 0 to -190 is 170, because -190 + 360 = 170.
        float current, target, delta;
    } cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, 540, 180}, {0, -190, 170}, {720, 30, 30}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " -> " << c.target;
    }
    // Halfway from 350 to 10 is 360 or 0; measuring with DeltaAngle accepts both.
    EXPECT_NEAR(Mathf::DeltaAngle(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 0.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 5.0f), 370.0f, 1e-4f); // t clamped, no wrap of the result

    // MoveTowardsAngle crosses 0/360 the short way, in steps no longer than maxDelta.
    float angle = 350.0f;
    int steps = 0;
    // The loop ends only on a difference of exactly 0, so the last step has to land on the target.
    // The limit of 100 keeps a failure from hanging the run.
    while (Mathf::DeltaAngle(angle, 10.0f) != 0.0f && steps < 100) {
        const float next = Mathf::MoveTowardsAngle(angle, 10.0f, 5.0f);
        EXPECT_GT(Mathf::DeltaAngle(angle, next), 0.0f);
        EXPECT_LE(Mathf::DeltaAngle(angle, next), 5.0f + 1e-4f);
        angle = next;
        ++steps;
    }
    // The short way is 20 degrees, hence four steps of 5.
    EXPECT_EQ(steps, 4);
}

TEST(Mathf, MoveTowardsStopsAtTheTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 1.0f), 10.0f);
    // A negative step moves away from the target.
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -2.0f), -2.0f);
}

TEST(Mathf, SmoothStepEasesAndClamps) {
    EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 0.0f), 2.0f);
    EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 1.0f), 4.0f);
    EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 0.5f), 3.0f);
    // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625.
    EXPECT_NEAR(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f, 1e-6f);
    EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 9.0f), 4.0f);
}

TEST(Mathf, SmoothDampSettlesWithoutOvershoot) {
    for (const float target : {10.0f, -4.0f}) {
        float value = 0.0f;
        float velocity = 0.0f;
        for (int frame = 0; frame < 300; ++frame) {
            // The velocity is passed by reference and carries the motion from one frame to the
            // next, so it must live outside the loop and start at rest.
            const float next = Mathf::SmoothDamp(value, target, velocity, 0.25f, 15.0f, 1.0f / 60.0f);
            EXPECT_LE(std::fabs(next - value), 15.0f / 60.0f + 1e-4f); // maxSpeed caps each step
            EXPECT_LE(std::fabs(next), std::fabs(target) + 1e-5f);     // never beyond the target
            value = next;
        }
        EXPECT_NEAR(value, target, 1e-3f);
    }
    // Arriving fast would carry the spring past the target: it lands and stops instead.
    float velocity = 100.0f;
    // At speed 100, one frame covers about 1.67 units while only 1 remains. Clearing the velocity
    // as well keeps the next frame from moving off again.
    EXPECT_EQ(Mathf::SmoothDamp(9.0f, 10.0f, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);

    velocity = 3.0f;
    // A time step of 0 must leave both value and velocity as they were, with no division by the
    // step.
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.2f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
}
