/*
 * Declares the kinds a parameter can have, their authored names, and the record that holds a
 * parameter's name, kind and starting values.
 */
#pragma once
#include "engine/Assets/EnumNames.h"

#include <array>
#include <string>

namespace Engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
// A new kind needs its own row here and a larger array size; more rows than the size fail to
// compile.
constexpr std::array<EnumName<AnimatorControllerParameterType>, 4> DescribeEnum(AnimatorControllerParameterType) {
    return {{{"Float", AnimatorControllerParameterType::Float},
             {"Int", AnimatorControllerParameterType::Int},
             {"Bool", AnimatorControllerParameterType::Bool},
             {"Trigger", AnimatorControllerParameterType::Trigger}}};
}

template <typename T> class FieldList;

/// One parameter of an animator controller, with the value it starts with.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    // The three defaults are separate members, not a union, so each holds a value whatever `type`
    // says.
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    static void Describe(FieldList<AnimatorControllerParameter>& fields);
};

} // namespace Engine
