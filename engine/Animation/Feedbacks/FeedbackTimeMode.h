#pragma once
namespace Engine {

/// The clock a feedback player counts its delays, durations and cooldowns on.
enum class FeedbackTimeMode {
    Auto,     ///< unscaled under a canvas (UI goes on while the game is paused), else scaled
    Scaled,   ///< game time: stands still while paused
    Unscaled, ///< real time
};

} // namespace Engine
