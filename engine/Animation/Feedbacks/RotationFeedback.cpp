/*
 * Turns a transform from the rotation stored in _initial by OnBegin. OnProgress builds each
 * rotation afresh from that value, so steps don't add up, and `local` must stay the same in
 * between.
 */
#include "engine/Animation/Feedbacks/RotationFeedback.h"

#include "engine/Animation/Tweens/TweenValueTraits.h"
#include "engine/Math/Mathf.h"

namespace Engine {

Transform* RotationFeedback::Target() const {
    return target.IsSet() ? target.TryGet() : OwnerTransform();
}

void RotationFeedback::OnBegin(const FeedbackContext& /*context*/) {
    if (const Transform* turned = Target()) {
        _initial = local ? turned->localRotation() : turned->rotation();
    }
}

void RotationFeedback::OnProgress(float t) {
    Transform* turned = Target();
    if (!turned) {
        return;
    }
    Quaternion rotation;
    if (mode == Mode::ToDestination) {
        rotation =
            TweenValueTraits<Quaternion>::Blend(_initial, Quaternion::Euler(destinationEuler), curve.Evaluate(t));
    } else {
        // With the default remap of 0 to 360, a curve value of 0.25 at intensity 0.5 gives 45
        // degrees.
        const float degrees = Mathf::LerpUnclamped(remapZero, remapOne, curve.Evaluate(t)) * Context().intensity;
        rotation = _initial * Quaternion::AngleAxis(degrees, axis);
    }
    if (local) {
        turned->SetLocalRotation(rotation);
    } else {
        turned->SetRotation(rotation);
    }
}

} // namespace Engine
