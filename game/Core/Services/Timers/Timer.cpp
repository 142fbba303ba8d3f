/*
 * Adds up time and runs a callback when the duration is reached; the constructor and SetTime share
 * one rule for valid durations.
 */
#include "Core/Services/Timers/Timer.h"

#include <algorithm>
#include <utility>

namespace Core::Services::Timers {

namespace {
constexpr float kFallbackDuration = 0.1f;
}

Timer::Timer(float newTime, std::function<void()> onElapsed)
    : _callback(std::move(onElapsed)), _time(ValidDuration(newTime)) {}

bool Timer::Tick(float deltaTime) { return AssessTime(deltaTime); }

bool Timer::AssessTime(float deltaTime) {
    AddTime(deltaTime);
    if (!HasElapsed()) {
        return false;
    }
    FireEvent();
    return true;
}

// A new duration at or below the counted time makes the next tick with a non-negative step elapse.
void Timer::SetTime(float newTime) { _time = ValidDuration(newTime); }

void Timer::FireEvent() {
    if (_callback) {
        _callback();
    }
}

// ValidDuration keeps the divisor from being 0.
float Timer::normalizedProgress() const { return std::clamp(_currentTime / _time, 0.0f, 1.0f); }

float Timer::ValidDuration(float time) { return time <= 0.0f ? kFallbackDuration : time; }

} // namespace Core::Services::Timers
