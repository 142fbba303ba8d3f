#include "engine/Math/RandomGenerator.h"

#include "engine/Math/Mathf.h"

#include <cmath>

namespace Engine {

namespace {

constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr float kTwoPi = 2.0f * Mathf::PI;

} // namespace

void RandomGenerator::InitState(std::int32_t seed) {
    std::uint64_t sm = static_cast<std::uint32_t>(seed);
    const std::uint64_t first = SplitMix64(sm);
    const std::uint64_t second = SplitMix64(sm);
    m_state.words = {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(first >> 32),
                     static_cast<std::uint32_t>(second), static_cast<std::uint32_t>(second >> 32)};
    // xoshiro never leaves the all-zero state; no seed is known to produce it, but be sure.
    if (m_state == RandomState{}) {
        m_state.words[0] = 1;
    }
}

void RandomGenerator::SetState(const RandomState& state) {
    if (state == RandomState{}) {
        InitState(0);
        return;
    }
    m_state = state;
}

std::uint32_t RandomGenerator::NextUInt() {
    auto& s = m_state.words;
    const std::uint32_t result = RotateLeft(s[1] * 5u, 7) * 9u;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

float RandomGenerator::value() {
    // Top bits: they are the best mixed, and 23 of them convert to float exactly.
    return static_cast<float>(NextUInt() >> 9) / 8388607.0f;
}

std::int32_t RandomGenerator::Range(std::int32_t a, std::int32_t b) {
    const std::uint32_t draw = NextUInt();
    if (b <= a) {
        return a;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    const auto offset = static_cast<std::int64_t>((draw * span) >> 32);
    return static_cast<std::int32_t>(a + offset);
}

float RandomGenerator::Range(float a, float b) {
    const float result = a + (b - a) * value();
    return a <= b ? Mathf::Clamp(result, a, b) : Mathf::Clamp(result, b, a);
}

Vector2 RandomGenerator::insideUnitCircle() {
    const float angle = kTwoPi * value();
    // sqrt makes the density uniform over the area rather than over the radius.
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 RandomGenerator::onUnitSphere() {
    // Archimedes: z is uniform on a sphere, so pick it and the angle around Z independently.
    const float z = 2.0f * value() - 1.0f;
    const float angle = kTwoPi * value();
    const float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector3 RandomGenerator::insideUnitSphere() {
    const Vector3 direction = onUnitSphere();
    const float radius = std::cbrt(value());
    return direction * radius;
}

Quaternion RandomGenerator::rotation() {
    const float u1 = value();
    const float angle1 = kTwoPi * value();
    const float angle2 = kTwoPi * value();
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion{a * std::sin(angle1), a * std::cos(angle1), b * std::sin(angle2), b * std::cos(angle2)}
        .normalized();
}

} // namespace Engine
