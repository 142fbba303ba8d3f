#pragma once

#include "engine/Math/Quaternion.h"
#include "engine/Math/RandomState.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

#include <cstdint>

namespace Engine {

/// A seedable pseudo-random stream whose output is the same on every platform and compiler.
///
/// The generator is xoshiro128** (Blackman & Vigna). A seed s is expanded by splitmix64 started
/// at (uint64)(uint32)s: its first output gives words[0] (low half) and words[1] (high half),
/// its second output words[2] and words[3].
///
/// Every operation takes exactly one 32-bit draw unless its comment says otherwise, whatever
/// its arguments, so the position in the stream never depends on the values asked for.
/// Floats in [0, 1] are the draw's top 23 bits divided by 2^23 - 1, so both 0 and 1 occur.
class RandomGenerator {
  public:
    /// Seeded with 0 unless told otherwise, so an unseeded run is still reproducible.
    explicit RandomGenerator(std::int32_t seed = 0) { InitState(seed); }

    void InitState(std::int32_t seed);
    RandomState state() const { return m_state; }
    /// An all-zero state (which the generator could never reach) is replaced by seed 0's.
    void SetState(const RandomState& state);

    /// One raw 32-bit draw.
    std::uint32_t NextUInt();
    /// Uniform in [0, 1], both ends included.
    float value();
    /// Uniform integer in [a, b), b excluded; a when b <= a (still one draw). The draw is
    /// mapped by multiply-shift, (draw * (b - a)) >> 32: bias below (b - a) / 2^32.
    std::int32_t Range(std::int32_t a, std::int32_t b);
    /// a + (b - a) * value(): both ends can come, and a > b is fine. Clamped to the ends so
    /// rounding never steps outside them.
    float Range(float a, float b);

    /// Uniform over the unit disc, edge included. Two draws: angle, then radius.
    Vector2 insideUnitCircle();
    /// Uniform over the unit sphere's surface. Two draws: z, then the angle around Z.
    Vector3 onUnitSphere();
    /// Uniform over the unit ball, surface included. Three draws: onUnitSphere's two, then radius.
    Vector3 insideUnitSphere();
    /// Uniformly distributed rotation (Shoemake's method). Three draws.
    Quaternion rotation();

  private:
    RandomState m_state;
};

} // namespace Engine
