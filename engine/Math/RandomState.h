#pragma once

#include <array>
#include <cstdint>

namespace Engine {

/// The full state of a RandomGenerator (xoshiro128**'s four words). Save it and restore it
/// later to replay exactly the same draws.
struct RandomState {
    std::array<std::uint32_t, 4> words{};

    friend constexpr bool operator==(const RandomState&, const RandomState&) = default;
};

} // namespace Engine
