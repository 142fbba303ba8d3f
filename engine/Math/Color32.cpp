/*
 * Blends 8-bit colours channel by channel in float, rounding only the final value.
 */
#include "engine/Math/Color32.h"

namespace Engine {

namespace {

std::uint8_t LerpChannel(std::uint8_t x, std::uint8_t y, float t) {
    const float value = static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t;
    // Clamped before narrowing: 200 to 250 at t = 2 gives 300, stored as 255.
    return static_cast<std::uint8_t>(Mathf::Clamp(Mathf::RoundToInt(value), 0, 255));
}

} // namespace

Color32 Color32::LerpUnclamped(Color32 x, Color32 y, float t) {
    return {LerpChannel(x.r, y.r, t), LerpChannel(x.g, y.g, t), LerpChannel(x.b, y.b, t), LerpChannel(x.a, y.a, t)};
}

} // namespace Engine
