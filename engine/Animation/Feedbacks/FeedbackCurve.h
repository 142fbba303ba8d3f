#pragma once
#include "engine/Animation/Tweens/Ease.h"
#include "engine/Animation/Tweens/Easing.h"
#include "engine/Math/AnimationCurve.h"

#include <optional>

namespace Engine {

template <typename T> class FieldList;

/// How a feedback's progress is shaped: an authored curve over [0, 1] when there is one, else
/// an ease.
struct FeedbackCurve {
    Ease ease = Ease::InOutQuad;
    std::optional<AnimationCurve> curve;

    float Evaluate(float t) const { return curve ? curve->Evaluate(t) : Easing::Evaluate(ease, t); }

    /// Authored: ease (a name), curve (keys; null for none).
    static void Describe(FieldList<FeedbackCurve>& fields);
};

} // namespace Engine
