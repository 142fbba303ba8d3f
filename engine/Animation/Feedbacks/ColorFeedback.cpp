/*
 * Captures a starting colour and alpha when the feedback begins, then on each progress call blends
 * from them to the destination and writes the result to the target, which is looked up again every
 * time.
 */
#include "engine/Animation/Feedbacks/ColorFeedback.h"

#include "engine/Animation/Feedbacks/FeedbackColor.h"
#include "engine/Animation/Tweens/TweenValueTraits.h"
#include "engine/Objects/GameObject.h"

namespace Engine {

Component* ColorFeedback::Target() const {
    // A set target that yields null stays null, with no fallback to the owner's components.
    if (target.IsSet()) {
        return target.TryGet();
    }
    return OwnerObject() ? FeedbackColor::FindOn(*OwnerObject()) : nullptr;
}

void ColorFeedback::OnBegin(const FeedbackContext& /*context*/) {
    const Component* coloured = Target();
    // An explicit start wins, then the component's current value, then white or full alpha; both
    // are captured whatever the mode.
    _fromColor = startColor.value_or(FeedbackColor::Read(coloured).value_or(Engine::Color::white()));
    _fromAlpha = startAlpha.value_or(FeedbackColor::ReadAlpha(coloured).value_or(1.0f));
}

void ColorFeedback::OnProgress(float t) {
    Component* coloured = Target();
    if (!coloured) {
        return;
    }
    const float shaped = curve.Evaluate(t);
    if (mode == Mode::Alpha) {
        FeedbackColor::WriteAlpha(coloured, TweenValueTraits<float>::Blend(_fromAlpha, destinationAlpha, shaped));
    } else {
        FeedbackColor::Write(coloured, TweenValueTraits<Engine::Color>::Blend(_fromColor, destinationColor, shaped));
    }
}

} // namespace Engine
