#pragma once
// AnimatorController: the authored data of an animator, shared by every animator that uses it.
// Plain data: parameters, states, transitions and the state the animator starts in (the first
// state when left empty). Made with CreateObject<AnimatorController>() and filled in before any
// animator uses it; an animator reads it when it binds (first use or a controller change).
// Also a settings asset, {"type": "AnimatorController", "fields": {...}}, checked once loaded:
// its names must be unique and every name it uses must exist.
#include "engine/Animation/AnimatorControllerParameter.h"
#include "engine/Animation/AnimatorState.h"
#include "engine/Animation/AnimatorStateTransition.h"
#include "engine/Assets/ScriptableObject.h"

#include <string>
#include <vector>

namespace Engine {

template <typename T> class FieldList;

class AnimatorController final : public ScriptableObject {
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

    /// Authored: parameters, states, transitions, defaultState.
    static void Describe(FieldList<AnimatorController>& fields);
    /// Throws ContentError for a repeated or empty state or parameter name, a default state or
    /// a transition end that is no state, or a condition on a missing parameter or of a mode
    /// the parameter's type can't have.
    void OnLoaded() override;
};

} // namespace Engine
