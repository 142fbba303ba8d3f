#pragma once
#include "engine/Animation/AnimatorCondition.h"

#include <string>
#include <vector>

namespace Engine {

template <typename T> class FieldList;

/// A way from one state (or from any state) to another. It is taken when every condition holds
/// and, with an exit time, once the source state's normalised time has reached it. A transition
/// with neither conditions nor exit time is never taken. The switch is immediate: `duration`
/// is kept with the data but not blended.
struct AnimatorStateTransition {
    std::string from; ///< source state name; ignored when fromAnyState
    bool fromAnyState = false;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f; ///< normalised time of the source state
    float duration = 0.0f;
    /// For any-state transitions: may restart the state it leads to.
    bool canTransitionToSelf = true;

    static void Describe(FieldList<AnimatorStateTransition>& fields);
};

} // namespace Engine
