#pragma once
namespace Engine {

enum class AnimatorUpdateMode {
    Normal,       ///< scaled game time: stands still while paused
    UnscaledTime, ///< real time: goes on while paused
};

} // namespace Engine
