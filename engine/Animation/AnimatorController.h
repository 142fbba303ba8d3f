#pragma once
// AnimatorController: the authored data of an animator, shared by every animator that uses it.
// Plain data: parameters, states, transitions and the state the animator starts in (the first
// state when left empty). Made with CreateObject<AnimatorController>() and filled in before any
// animator uses it; an animator reads it when it binds (first use or a controller change).
#include "engine/Animation/AnimatorControllerParameter.h"
#include "engine/Animation/AnimatorState.h"
#include "engine/Animation/AnimatorStateTransition.h"
#include "engine/Objects/Object.h"

#include <string>
#include <vector>

namespace Engine {

class AnimatorController final : public Object {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;
    std::string defaultState;

    /// Index of the state with that name, or -1.
    int FindState(const std::string& name) const;
    /// Index of the state whose name hashes to `hash` (short name or "Base Layer.<name>"), or -1.
    int FindStateByHash(int hash) const;
    /// Index of the default state, or -1 when there is no state.
    int DefaultStateIndex() const;
};

} // namespace Engine
