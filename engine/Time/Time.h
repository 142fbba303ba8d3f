#pragma once
// Game time, stamped once per frame by the runtime. Scaled values stand still while the time
// scale is 0; unscaled values advance by each frame's real (or, headless, fixed) delta.
// Internally seconds are kept as double so long sessions keep their precision; the game reads
// float, as its arithmetic is single precision.
#include <cstdint>

namespace Engine {

/// Absorbs the rounding of the accumulated clock in every "has this much time passed" test,
/// so that sixty frames of 1/60 s end a wait of 1 s.
constexpr double kElapsedTolerance = 1e-6;

struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double realtimeSinceStartup = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 0.3333333f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    /// Scaled seconds since the start; inside a fixed step, the fixed step's time.
    static float time();
    static double timeAsDouble();
    /// Scaled seconds of this frame (the fixed delta inside a fixed step); 0 while paused.
    static float deltaTime();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime();
    static float timeScale();
    /// 0 pauses scaled time, fixed steps and physics; negative values are clamped to 0.
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static std::int64_t frameCount();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();

    /// The runtime's own access to the stamped values.
    static TimeState& State();
};

} // namespace Engine
