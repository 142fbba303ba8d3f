#pragma once
// Scales a transform's local scale over the feedback's duration: to a destination (from the
// scale it has when the feedback begins, or from `start`), or by a curve, where the scale is
// the initial scale times remap(curve(t)) scaled by the play's intensity around 1, so a curve
// from 0 up to 1 and back with remap 1 to 1.2 gives a short swell. A curve play that is stopped
// (also by a replay of its player) puts the initial scale back, so quick replays never compound.
#include "engine/Animation/Feedbacks/Feedback.h"
#include "engine/Animation/Feedbacks/FeedbackCurve.h"
#include "engine/Assets/EnumNames.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"

#include <array>
#include <memory>
#include <optional>

namespace Engine {

class ScaleFeedback : public Feedback {
public:
    enum class Mode { ToDestination, Curve };
    friend constexpr std::array<EnumName<Mode>, 2> DescribeEnum(Mode) {
        return {{{"ToDestination", Mode::ToDestination}, {"Curve", Mode::Curve}}};
    }

    /// The scaled transform; the player's own when unset.
    Ref<Transform> target;
    Mode mode = Mode::ToDestination;
    std::optional<Vector3> start;
    Vector3 destination = Vector3::one();
    /// Progress shape in ToDestination; the multiplier's shape in Curve.
    FeedbackCurve curve;
    float remapZero = 1.0f;
    float remapOne = 1.5f;

    ScaleFeedback() { timing.duration = 1.0f; }

    void RemapReferences(const CloneContext& context) override { Remap(target, context); }
    std::unique_ptr<Feedback> Clone() const override { return std::make_unique<ScaleFeedback>(*this); }

    /// Authored: the feedback's fields, target, mode, start (null: the scale at the beginning), destination, curve,
    /// remapZero, remapOne.
    static void Describe(FieldList<ScaleFeedback>& fields);

protected:
    void OnBegin(const FeedbackContext& context) override;
    void OnProgress(float t) override;
    void OnStop() override;

private:
    Transform* Target() const;
    Vector3 _initial = Vector3::one();
    Vector3 _from = Vector3::one();
};

} // namespace Engine
