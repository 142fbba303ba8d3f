/*
 * Gives access to one shared TimeState, which is created on first use. Nothing here advances time;
 * the setters only clamp and store settings.
 */
#include "engine/Time/Time.h"

#include <algorithm>

namespace Engine {

TimeState& Time::State() {
    static TimeState state;
    return state;
}

// Inside a fixed step this and the next two functions answer with fixed-step values, so the same
// game code works in both phases. Floats coarsen as time grows, to steps of about 0.008 s at
// 100,000 s; the double form avoids that.
float Time::time() { return static_cast<float>(State().inFixedStep ? State().fixedTime : State().time); }
double Time::timeAsDouble() { return State().inFixedStep ? State().fixedTime : State().time; }
float Time::deltaTime() { return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::unscaledTimeAsDouble() { return State().unscaledTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
// The floor keeps the step above zero: passing 0 stores 0.0001.
void Time::SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::timeScale() { return State().timeScale; }
// Zero is allowed, but a negative scale becomes 0.
void Time::SetTimeScale(float scale) { State().timeScale = std::max(scale, 0.0f); }
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { State().maximumDeltaTime = std::max(seconds, 0.0001f); }
std::int64_t Time::frameCount() { return State().frameCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return State().realtimeSinceStartup; }

} // namespace Engine
