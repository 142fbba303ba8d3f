#pragma once
// Calendar time as 64-bit ticks of 100 ns since 1 January of year 1 (the saved records' form).
// Tests and the headless driver can fix the clock.
#include <cstdint>
#include <optional>

namespace Engine {

class Clock {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    /// Ticks of 1970-01-01T00:00:00Z.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static std::int64_t UtcNowTicks();
    static std::int64_t NowTicks();
    static std::int64_t LocalToUtc(std::int64_t localTicks);
    /// Fixes UTC now (and local now, with the given offset in seconds); nullopt returns to the
    /// system clock.
    static void Fix(std::optional<std::int64_t> utcTicks, std::int64_t localOffsetSeconds = 0);
};

} // namespace Engine
