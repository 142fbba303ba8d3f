/*
 * Picks an animator when the feedback begins and forwards one parameter write to it, chosen by
 * `kind`.
 */
#include "engine/Animation/Feedbacks/AnimatorParameterFeedback.h"

#include "engine/Objects/GameObject.h"

namespace Engine {

void AnimatorParameterFeedback::OnBegin(const FeedbackContext& /*context*/) {
    Animator* driven = animator.TryGet();
    // The search runs only when no animator was set: a set reference that yields null is not
    // replaced, and nothing is written.
    if (!animator.IsSet() && OwnerObject()) {
        driven = OwnerObject()->GetComponentInChildren<Animator>(true);
    }
    if (!driven) {
        return;
    }
    switch (kind) {
    case Kind::Trigger: driven->SetTrigger(parameter); break;
    case Kind::ResetTrigger: driven->ResetTrigger(parameter); break;
    case Kind::Bool: driven->SetBool(parameter, boolValue); break;
    case Kind::Int: driven->SetInteger(parameter, intValue); break;
    case Kind::Float: driven->SetFloat(parameter, floatValue); break;
    }
}

} // namespace Engine
