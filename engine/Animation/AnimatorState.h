#pragma once
#include "engine/Animation/AnimationClip.h"

#include <string>

namespace Engine {

template <typename T> class FieldList;

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f; ///< multiplies the animator's speed while in this state

    static void Describe(FieldList<AnimatorState>& fields);
};

} // namespace Engine
