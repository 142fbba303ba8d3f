#pragma once
namespace Engine {

/// How a looping tween begins its next cycle.
enum class LoopType {
    Restart,     ///< jumps back to the start value
    Yoyo,        ///< plays backwards, then forwards again
    Incremental, ///< starts the next cycle from where the last one ended
};

} // namespace Engine
