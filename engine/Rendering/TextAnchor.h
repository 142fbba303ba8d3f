#pragma once

namespace Engine {

/// Where content sits inside a box: texts in their rectangle, children in a layout group.
/// Row-major from the top-left, so value % 3 is the column and value / 3 the row.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

} // namespace Engine
