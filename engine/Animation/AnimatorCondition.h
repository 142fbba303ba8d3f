#pragma once
#include "engine/Assets/EnumNames.h"

#include <array>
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
constexpr std::array<EnumName<AnimatorConditionMode>, 6> DescribeEnum(AnimatorConditionMode) {
    return {{{"If", AnimatorConditionMode::If},
             {"IfNot", AnimatorConditionMode::IfNot},
             {"Greater", AnimatorConditionMode::Greater},
             {"Less", AnimatorConditionMode::Less},
             {"Equals", AnimatorConditionMode::Equals},
             {"NotEqual", AnimatorConditionMode::NotEqual}}};
}

template <typename T> class FieldList;

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;

    static void Describe(FieldList<AnimatorCondition>& fields);
};

} // namespace Engine
