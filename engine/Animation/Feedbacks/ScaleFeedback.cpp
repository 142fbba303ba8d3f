/*
 * Scales a transform from values read in OnBegin: _from feeds the move to a destination, while
 * _initial is the base that Curve mode multiplies and OnStop restores.
 */
#include "engine/Animation/Feedbacks/ScaleFeedback.h"

#include "engine/Animation/Tweens/TweenValueTraits.h"
#include "engine/Math/Mathf.h"

namespace Engine {

Transform* ScaleFeedback::Target() const {
    return target.IsSet() ? target.TryGet() : OwnerTransform();
}

void ScaleFeedback::OnBegin(const FeedbackContext& /*context*/) {
    if (const Transform* scaled = Target()) {
        _initial = scaled->localScale();
        _from = start.value_or(_initial);
    }
}

void ScaleFeedback::OnProgress(float t) {
    Transform* scaled = Target();
    if (!scaled) {
        return;
    }
    if (mode == Mode::ToDestination) {
        scaled->SetLocalScale(TweenValueTraits<Vector3>::Blend(_from, destination, curve.Evaluate(t)));
        return;
    }
    const float remapped = Mathf::LerpUnclamped(remapZero, remapOne, curve.Evaluate(t));
    // Intensity scales the distance from 1: a remapped 1.5 at intensity 0.5 gives 1.25, and
    // intensity 0 leaves the initial scale.
    const float factor = 1.0f + (remapped - 1.0f) * Context().intensity;
    scaled->SetLocalScale(_initial * factor);
}

void ScaleFeedback::OnStop() {
    Transform* scaled = Target();
    // A stopped ToDestination play keeps the scale it had reached.
    if (scaled && mode == Mode::Curve) {
        scaled->SetLocalScale(_initial);
    }
}

} // namespace Engine
