#pragma once
#include "engine/Animation/AnimationEvent.h"

#include <string>
#include <vector>

namespace Engine {

template <typename T> class FieldList;

/// The timing of one clip: nothing is sampled here (no curves), only its length, whether it
/// loops, and the events it raises.
struct AnimationClip {
    std::string name;
    float length = 1.0f; ///< seconds
    bool loop = false;
    std::vector<AnimationEvent> events;

    static void Describe(FieldList<AnimationClip>& fields);
};

} // namespace Engine
