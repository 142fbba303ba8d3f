#pragma once
#include <string>

namespace Engine {

enum class AnimatorConditionMode {
    If,       ///< bool or trigger is set
    IfNot,    ///< bool is not set
    Greater,  ///< int or float above the threshold
    Less,     ///< int or float below the threshold
    Equals,   ///< int (or float) equal to the threshold
    NotEqual, ///< int (or float) not equal to the threshold
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

} // namespace Engine
