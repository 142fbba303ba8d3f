#pragma once

#include "engine/Math/RandomGenerator.h"

#include <cstdint>

namespace Engine {

/// The game's one shared random stream. Gameplay draws from it in a fixed order, so the same
/// seed replays the same run; code that needs draws of its own (effects, tools) should use its
/// own RandomGenerator instead, so it cannot shift the game's sequence.
/// Not thread-safe: use it from the simulation thread only.
/// See RandomGenerator for the algorithm, the seeding and how many draws each call takes.
struct Random final {
    Random() = delete;

    static void InitState(std::int32_t seed) { generator().InitState(seed); }
    static RandomState state() { return generator().state(); }
    static void SetState(const RandomState& state) { generator().SetState(state); }

    /// Uniform in [0, 1], both ends included.
    static float value() { return generator().value(); }
    /// Uniform in [a, b), b excluded; a when b <= a.
    static std::int32_t Range(std::int32_t a, std::int32_t b) { return generator().Range(a, b); }
    /// Between a and b, both included; a > b is fine.
    static float Range(float a, float b) { return generator().Range(a, b); }
    static Vector2 insideUnitCircle() { return generator().insideUnitCircle(); }
    static Vector3 insideUnitSphere() { return generator().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return generator().onUnitSphere(); }
    static Quaternion rotation() { return generator().rotation(); }

    /// The shared stream itself (seeded with 0 until InitState is called).
    static RandomGenerator& generator();
};

} // namespace Engine
