#pragma once
#include "engine/Assets/EnumNames.h"

#include <array>

namespace Engine {

enum class AnimatorUpdateMode {
    Normal,       ///< scaled game time: stands still while paused
    UnscaledTime, ///< real time: goes on while paused
};
constexpr std::array<EnumName<AnimatorUpdateMode>, 2> DescribeEnum(AnimatorUpdateMode) {
    return {{{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}}};
}

} // namespace Engine
