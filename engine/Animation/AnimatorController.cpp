/*
 * Linear searches that turn a state name or hash into an index into `states`; the first match
 * wins.
 */
#include "engine/Animation/AnimatorController.h"

#include "engine/Animation/Animator.h"

namespace Engine {

int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindStateByHash(int hash) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        // A state named Run answers to the hash of Run and to that of Base Layer.Run.
        if (Animator::StringToHash(states[i].name) == hash ||
            Animator::StringToHash("Base Layer." + states[i].name) == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) {
        return -1;
    }
    // A default name that matches no state falls back to index 0, so -1 means `states` is empty.
    const int named = defaultState.empty() ? -1 : FindState(defaultState);
    return named >= 0 ? named : 0;
}

} // namespace Engine
