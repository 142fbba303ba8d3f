/*
 * Defines a float RGBA colour with named constants, blending and channel arithmetic, all usable in
 * constant expressions. The arithmetic treats alpha like the other channels and clamps nothing, so
 * results may leave [0, 1]. Equality goes through Vector4, and so takes on its tolerance.
 */
#pragma once

#include "engine/Math/Mathf.h"
#include "engine/Math/Vector4.h"

namespace Engine {

/// Linear RGBA colour with float channels, nominally in [0, 1] (not clamped: HDR values pass).
/// Defaults to (0, 0, 0, 0), i.e. clear.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    // Three arguments give an opaque colour, whereas the default constructor gives a fully
    // transparent one.
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Not pure (1, 1, 0): converted to Color32, this becomes 255, 235, 4, 255.
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color gray() { return grey(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// Perceptual luminance of the RGB part (Rec. 601 weights), ignoring alpha.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out; the result exceeds 1 when an RGB channel does.
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    /// Per-channel, alpha included; t clamped to [0, 1].
    static constexpr Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t outside [0, 1] extrapolates: red from 0.2 to 0.6 at t = 1.5 gives 0.8.
    static constexpr Color LerpUnclamped(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

// Alpha is summed too, so adding two opaque colours gives alpha 2.
constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
/// Per-channel product (tinting).
constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Fades as well as darkens: white() * 0.5f has alpha 0.5. To change brightness alone, restore
// alpha afterwards.
constexpr Color operator*(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, Color c) {
    return c * s;
}
// Alpha is divided as well, and s must not be zero.
constexpr Color operator/(Color c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}
/// Approximate, like the vectors.
constexpr bool operator==(Color x, Color y) {
    return x.ToVector4() == y.ToVector4();
}
constexpr bool operator!=(Color x, Color y) {
    return !(x == y);
}

} // namespace Engine
