#pragma once
#include <string>

namespace Engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

/// One parameter of an animator controller, with the value it starts with.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

} // namespace Engine
