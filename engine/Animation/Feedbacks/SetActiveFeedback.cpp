/*
 * Switches an object's active state at either end of the feedback, looking the target up anew each
 * time.
 */
#include "engine/Animation/Feedbacks/SetActiveFeedback.h"

namespace Engine {

void SetActiveFeedback::OnBegin(const FeedbackContext& /*context*/) {
    Apply(atBegin);
}

void SetActiveFeedback::OnEnd() {
    Apply(atEnd);
}

void SetActiveFeedback::Apply(State state) const {
    GameObject* object = target.IsSet() ? target.TryGet() : OwnerObject();
    if (!object || state == State::Keep) {
        return;
    }
    // Keep has already returned, so what is neither Toggle nor Active is Inactive.
    const bool active = state == State::Toggle ? !object->activeSelf() : state == State::Active;
    object->SetActive(active);
}

} // namespace Engine
