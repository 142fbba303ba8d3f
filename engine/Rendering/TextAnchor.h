#pragma once
#include "engine/Assets/EnumNames.h"

#include <array>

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
constexpr std::array<EnumName<TextAnchor>, 9> DescribeEnum(TextAnchor) {
    return {{{"UpperLeft", TextAnchor::UpperLeft},
             {"UpperCenter", TextAnchor::UpperCenter},
             {"UpperRight", TextAnchor::UpperRight},
             {"MiddleLeft", TextAnchor::MiddleLeft},
             {"MiddleCenter", TextAnchor::MiddleCenter},
             {"MiddleRight", TextAnchor::MiddleRight},
             {"LowerLeft", TextAnchor::LowerLeft},
             {"LowerCenter", TextAnchor::LowerCenter},
             {"LowerRight", TextAnchor::LowerRight}}};
}

} // namespace Engine
