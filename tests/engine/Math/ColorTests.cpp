/*
 * Checks the float colour type and its byte counterpart: blending, arithmetic, and conversion from
 * one to the other and back.
 */
#include "engine/Math/Color.h"
#include "engine/Math/Color32.h"

#include <gtest/gtest.h>

using Engine::Color;
using Engine::Color32;

TEST(Color, LerpClampsAndOperatorsAreComponentWise) {
    const Color a{0, 0.5f, 1, 1};
    const Color b{1, 0.5f, 0, 0};
    EXPECT_EQ(Color::Lerp(a, b, 0.25f), Color(0.25f, 0.5f, 0.75f, 0.75f));
    EXPECT_EQ(Color::Lerp(a, b, -1), a);
    EXPECT_EQ(Color::Lerp(a, b, 2), b);
    EXPECT_EQ(Color::LerpUnclamped(a, b, 2), Color(2, 0.5f, -1, -1));
    EXPECT_EQ(Color::white() * Color(0.5f, 0.25f, 1, 0.5f), Color(0.5f, 0.25f, 1, 0.5f));
    // Sums are not clamped and alpha is added like the other channels, so two opaque colours give
    // alpha 2.
    EXPECT_EQ(Color::red() + Color::green(), Color(1, 1, 0, 2));
    EXPECT_EQ(Color::grey() * 2.0f, Color(1, 1, 1, 2));
    EXPECT_EQ(Color(), Color::clear());
    EXPECT_NEAR(Color::white().grayscale(), 1.0f, 1e-6f);
}

TEST(Color, Color32RoundsClampsAndRoundTrips) {
    const struct {
        float channel;
        int byte;
    } cases[] = {{0.0f, 0}, {1.0f, 255}, {0.5f, 128}, {0.2f, 51}, {-1.0f, 0}, {1.5f, 255}, {0.998f, 254}};
    for (const auto& c : cases) {
        // Scaling rounds to the nearest byte: 0.5 * 255 = 127.5 gives 128, while 0.998 * 255 =
        // 254.49 gives 254.
        EXPECT_EQ(Color32(Color(c.channel, 0, 0, 1)).r, c.byte) << c.channel;
    }
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        const Color32 original{byte, byte, static_cast<std::uint8_t>(255 - value), 255};
        // Each byte value must survive the trip through float, so repeated conversions cannot
        // drift.
        EXPECT_EQ(Color32(original.ToColor()), original) << value;
    }
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 100, 10, 255}, 0.5f), Color32(128, 50, 5, 128));
}
