#pragma once
#include "engine/Assets/EnumNames.h"

#include <array>

namespace Engine {

/// The clock a feedback player counts its delays, durations and cooldowns on.
enum class FeedbackTimeMode {
    Auto,     ///< unscaled under a canvas (UI goes on while the game is paused), else scaled
    Scaled,   ///< game time: stands still while paused
    Unscaled, ///< real time
};
constexpr std::array<EnumName<FeedbackTimeMode>, 3> DescribeEnum(FeedbackTimeMode) {
    return {{{"Auto", FeedbackTimeMode::Auto},
             {"Scaled", FeedbackTimeMode::Scaled},
             {"Unscaled", FeedbackTimeMode::Unscaled}}};
}

} // namespace Engine
