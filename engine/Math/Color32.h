#pragma once

#include "engine/Math/Color.h"
#include "engine/Math/Mathf.h"

#include <cstdint>

namespace Engine {

/// 8-bit-per-channel RGBA colour, the layout textures and pixel buffers use.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    /// Each channel clamped to [0, 1], scaled by 255 and rounded to nearest (halves to even).
    explicit Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    /// Each channel divided by 255.
    constexpr Color ToColor() const {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }

    /// Per-channel, alpha included; t clamped to [0, 1]; channels rounded to nearest.
    static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(Color32 x, Color32 y, float t);

    friend constexpr bool operator==(Color32, Color32) = default;

  private:
    static std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
    }
};

} // namespace Engine
