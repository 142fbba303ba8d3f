/*
 * Checks the values an AnimationCurve returns between, at and beyond its keys, and how its key
 * list is edited. Segments are cubic Hermite curves shaped by the keys' tangents, and times
 * outside the keys read the nearest end. The expected numbers follow from the Hermite formula, so
 * they can be worked out by hand.
 */
#include "engine/Math/AnimationCurve.h"
#include "engine/Math/Mathf.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::Mathf;

TEST(AnimationCurve, EaseInOutHitsItsEndsAndMidpointWithFlatTangents) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // With flat tangents the curve is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    // Times -3 and 7 lie outside the keys and read the end values.
    const struct {
        float t, value;
    } cases[] = {{0.0f, 0.0f},      {0.5f, 0.5f},  {1.0f, 1.0f}, {0.25f, 0.15625f},
                 {0.75f, 0.84375f}, {-3.0f, 0.0f}, {7.0f, 1.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(curve.Evaluate(c.t), c.value, 1e-6f) << "t = " << c.t;
    }
    // Flat ends: tiny steps off either end barely move.
    EXPECT_LT(curve.Evaluate(0.001f), 1e-5f);
    EXPECT_GT(curve.Evaluate(0.999f), 1.0f - 1e-5f);

    const AnimationCurve stretched = AnimationCurve::EaseInOut(2, 10, 6, 30);
    EXPECT_NEAR(stretched.Evaluate(4), 20.0f, 1e-5f);
    // Time 3 is a quarter of the way from 2 to 6, so the 0.15625 from above is scaled by the value
    // range of 20 and added to 10, giving 13.125.
    EXPECT_NEAR(stretched.Evaluate(3), 10.0f + 20.0f * 0.15625f, 1e-4f);
}

TEST(AnimationCurve, LinearAndConstantCurves) {
    const AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 6);
    for (const float t : {1.0f, 1.5f, 2.0f, 2.9f, 3.0f}) {
        EXPECT_NEAR(line.Evaluate(t), 2.0f + 2.0f * (t - 1.0f), 1e-5f) << "t = " << t;
    }
    EXPECT_EQ(line.Evaluate(0), 2.0f);
    EXPECT_EQ(line.Evaluate(10), 6.0f);
    EXPECT_EQ(line.Evaluate(std::nanf("")), 2.0f); // a NaN time reads the first key, never past the end

    const AnimationCurve flat = AnimationCurve::Constant(0, 5, 3.5f);
    for (const float t : {-1.0f, 0.0f, 2.2f, 5.0f, 9.0f}) {
        EXPECT_EQ(flat.Evaluate(t), 3.5f);
    }
    // Start and end share time 2, and two keys cannot have the same time, so one remains.
    EXPECT_EQ(AnimationCurve::Linear(2, 4, 2, 8).length(), 1);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    const AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(0), 0.0f);
    EXPECT_EQ(empty.Evaluate(100), 0.0f);
    // The tangents of 5 have no effect, since a single key forms no segment.
    const AnimationCurve single{Keyframe(3, 7, 5, 5)};
    for (const float t : {-10.0f, 3.0f, 3.5f, 100.0f}) {
        EXPECT_EQ(single.Evaluate(t), 7.0f);
    }
    EXPECT_EQ(AnimationCurve::EaseInOut(1, 2, 3, 4).Evaluate(Mathf::Infinity), 4.0f);
}

TEST(AnimationCurve, HermiteSegmentsScaleTangentsByTheirDuration) {
    // Slope-1 tangents between keys on the line y = t reproduce the line, however long the segment.
    const struct { float t0, t1; } segments[] = {{0, 1}, {0, 4}, {-2, 0.5f}};
    for (const auto& s : segments) {
        // On 0..4 at u = 0.1 the key values give 0.028 * 4 = 0.112 and the tangents 0.072 * 4 =
        // 0.288, together 0.4. Without scaling the tangents by the duration the sum would be
        // 0.184.
        const AnimationCurve curve{Keyframe(s.t0, s.t0, 1, 1), Keyframe(s.t1, s.t1, 1, 1)};
        for (const float u : {0.1f, 0.5f, 0.8f}) {
            const float t = s.t0 + (s.t1 - s.t0) * u;
            EXPECT_NEAR(curve.Evaluate(t), t, 1e-5f) << "segment " << s.t0 << ".." << s.t1;
        }
    }
    // Steep outgoing tangent overshoots above the line before coming back.
    const AnimationCurve overshoot{Keyframe(0, 0, 0, 4), Keyframe(1, 1, 0, 0)};
    EXPECT_GT(overshoot.Evaluate(0.5f), 0.5f);
    // Halfway, the key values average 0.5, and the outgoing tangent of 4 has weight 0.125, which
    // adds another 0.5 for a total of 1.
    EXPECT_NEAR(overshoot.Evaluate(0.5f), 0.5f + 0.125f * 4.0f, 1e-5f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheLeftValue) {
    // The infinite value is the first key's outgoing tangent, so only the segment from 0 to 1 is
    // held. The second one is smooth and passes 4 halfway between 5 and 3.
    const AnimationCurve step{Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(1, 5, 0, 0), Keyframe(2, 3, 0, 0)};
    EXPECT_EQ(step.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(step.Evaluate(0.999f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
    EXPECT_NEAR(step.Evaluate(1.5f), 4.0f, 1e-5f);
}

TEST(AnimationCurve, KeysStaySortedByTime) {
    // Given out of order; the constructor sorts them.
    AnimationCurve curve{Keyframe(2, 20), Keyframe(0, 0), Keyframe(1, 10)};
    // Returns the index where the key lands: 0.5 goes between 0 and 1, so 1.
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
    EXPECT_EQ(curve.AddKey(3, 30), 4);
    EXPECT_EQ(curve.AddKey(1, 99), -1); // time taken
    ASSERT_EQ(curve.length(), 5);
    for (int i = 1; i < curve.length(); ++i) {
        EXPECT_LT(curve[i - 1].time, curve[i].time);
    }
    // The rejected key left the value at time 1 as it was, 10 and not 99.
    EXPECT_EQ(curve[2].value, 10.0f);

    // Moving the key at 0 to 2.5 leaves 0.5, 1, 2, 2.5, 3, so its new index is 3.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2.5f, 25)), 3);
    EXPECT_EQ(curve[0].time, 0.5f);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 0)), -1); // collides; the curve is left as it was
    EXPECT_EQ(curve[0].time, 0.5f);
    EXPECT_EQ(curve.length(), 5);

    curve.RemoveKey(0);
    // An index out of range is ignored here, whereas reading one with operator[] throws.
    curve.RemoveKey(99);
    EXPECT_EQ(curve.length(), 4);
    EXPECT_EQ(curve[0].time, 1.0f);
    EXPECT_THROW((void)curve[4], std::out_of_range);
}
