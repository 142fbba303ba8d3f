#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>

namespace Engine {

/// Scalar maths in single precision. Everything here works on float because the game
/// simulates in float; results must match across platforms, so no fast-math shortcuts.
struct Mathf final {
    Mathf() = delete;

    /// The smallest positive float (a denormal, ~1.401298e-45f).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    /// t is clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    /// Angles in degrees; takes the shortest way round, t clamped to [0, 1].
    static float LerpAngle(float a, float b, float t);

    /// Steps towards target by at most maxDelta and never past it; a negative maxDelta moves away.
    static float MoveTowards(float current, float target, float maxDelta);
    /// Degrees; like MoveTowards but wraps at 360 and takes the shortest way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    /// Shortest signed difference from current to target in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);

    /// |b - a| is tiny relative to their size (or below 8 * Epsilon near zero).
    static bool Approximately(float a, float b);

    /// 1 for zero and positive values, -1 for negative.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static float Abs(float f) { return std::fabs(f); }
    static constexpr int Abs(int value) { return value < 0 ? -value : value; }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    /// 0 for an empty list.
    static float Min(std::span<const float> values);
    static float Min(std::initializer_list<float> values) { return Min(std::span(values.begin(), values.size())); }
    static int Min(std::span<const int> values);
    static int Min(std::initializer_list<int> values) { return Min(std::span(values.begin(), values.size())); }
    static float Max(std::span<const float> values);
    static float Max(std::initializer_list<float> values) { return Max(std::span(values.begin(), values.size())); }
    static int Max(std::span<const int> values);
    static int Max(std::initializer_list<int> values) { return Max(std::span(values.begin(), values.size())); }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float f) { return std::exp(f); }
    static float Log(float f) { return std::log(f); }
    static float Log10(float f) { return std::log10(f); }
    /// Radians.
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    /// Halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
    static float Round(float f) { return std::nearbyint(f); }
    /// Halves go to the even neighbour.
    static int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }

    /// Wraps t into [0, length]; also correct for negative t.
    static float Repeat(float t, float length);
    /// Goes 0 -> length -> 0 as t grows, with period 2 * length.
    static float PingPong(float t, float length);
    /// Hermite ease between from and to; t clamped to [0, 1].
    static float SmoothStep(float from, float to, float t);

    /// Critically damped spring towards target, settling in about smoothTime seconds.
    /// velocity carries state between calls; pass Infinity as maxSpeed for no cap.
    /// Never overshoots target; a non-positive deltaTime changes nothing.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
};

} // namespace Engine
