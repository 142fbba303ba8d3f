/*
 * Checks the easing curves by evaluating them at chosen points, with general rules first and
 * worked values after. One test walks the full list of eases for their end points and the clamping
 * outside 0 to 1. Another walks the family table and derives the out and in-out forms from the in
 * form, so a few known values of the in form pin down much of the rest. The tests share nothing
 * but that constant table.
 */
#include "engine/Animation/Tweens/Easing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

using Engine::Ease;
using Engine::Easing;

namespace {

struct Family {
    Ease in;
    Ease out;
    Ease inOut;
    bool inOutIsHalvedIn = true; // Back and Elastic shape their in-out form with their own constants
};

constexpr Family kFamilies[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    for (Ease ease : Easing::All()) {
        SCOPED_TRACE(Easing::Name(ease));
        // Compared without a tolerance, so a curve whose formula misses the ends needs special
        // handling there: plain InExpo gives 2^-10 at 0, about 0.001, and would fail.
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f);
    }
    // Ten families of three forms plus Linear make 31, so adding an ease means raising this count.
    EXPECT_EQ(Easing::All().size(), 31u);
}

TEST(Easing, OutMirrorsInAndInOutPassesTheMiddle) {
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(Easing::Name(family.in));
        for (float t : {0.1f, 0.3f, 0.45f, 0.8f}) {
            // The out form is the in form turned about the middle point: OutQuad at 0.3 is 1 - 0.7
            // * 0.7 = 0.51.
            EXPECT_NEAR(Easing::Evaluate(family.out, t), 1.0f - Easing::Evaluate(family.in, 1.0f - t), 1e-5f);
            // The in-out form runs the in form over the first half, scaled to half the height.
            if (family.inOutIsHalvedIn) {
                EXPECT_NEAR(Easing::Evaluate(family.inOut, t / 2.0f), Easing::Evaluate(family.in, t) / 2.0f, 1e-4f);
            }
        }
        // Holds for Back and Elastic too, so it stands outside the condition above.
        EXPECT_NEAR(Easing::Evaluate(family.inOut, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(Easing, KnownValuesInside) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Worked from the formulas: InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and InExpo at 0.5 is
    // 2^(5 - 10) = 1/32.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(3.14159265f / 4.0f)},
        {Ease::InExpo, 0.5f, 1.0f / 32.0f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InCirc, 0.6f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Easing::Name(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0.0f);     // winds up below the start
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.2f), 1.0f); // overshoots the end
}

} // namespace
