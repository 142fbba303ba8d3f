#pragma once

namespace Engine {

/// A touch slot's state this frame. None: no finger in the slot (it keeps its last position).
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4, None = 5 };

} // namespace Engine
