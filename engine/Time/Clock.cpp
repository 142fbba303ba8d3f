/*
 * Reads the system clock as ticks and converts between UTC and local time, unless Fix has set a
 * fixed instant. The fixed state is shared by the whole process and consulted on each call.
 */
#include "engine/Time/Clock.h"

#include <chrono>
#include <ctime>

namespace Engine {

namespace {

struct FixedClock {
    std::optional<std::int64_t> utcTicks;
    std::int64_t offsetSeconds = 0;
};

FixedClock& Fixed() {
    static FixedClock fixed;
    return fixed;
}

std::int64_t LocalOffsetSeconds(std::time_t at) {
    // A fixed clock brings its own offset, so results do not depend on the machine's time zone.
    if (Fixed().utcTicks) {
        return Fixed().offsetSeconds;
    }
    std::tm local{};
    localtime_r(&at, &local);
    return local.tm_gmtoff;
}

} // namespace

std::int64_t Clock::UtcNowTicks() {
    if (Fixed().utcTicks) {
        return *Fixed().utcTicks;
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>>(sinceEpoch);
    return UnixEpochTicks + ticks.count();
}

std::int64_t Clock::NowTicks() {
    const std::int64_t utc = UtcNowTicks();
    const auto seconds = static_cast<std::time_t>((utc - UnixEpochTicks) / TicksPerSecond);
    // An offset of 3600 seconds adds 36,000,000,000 ticks.
    return utc + LocalOffsetSeconds(seconds) * TicksPerSecond;
}

std::int64_t Clock::LocalToUtc(std::int64_t localTicks) {
    const auto seconds = static_cast<std::time_t>((localTicks - UnixEpochTicks) / TicksPerSecond);
    return localTicks - LocalOffsetSeconds(seconds) * TicksPerSecond;
}

void Clock::Fix(std::optional<std::int64_t> utcTicks, std::int64_t localOffsetSeconds) {
    // With nullopt the stored offset has no effect, since it is read only while an instant is
    // fixed.
    Fixed().utcTicks = utcTicks;
    Fixed().offsetSeconds = localOffsetSeconds;
}

} // namespace Engine
