#pragma once
// Turns a transform over the feedback's duration: to destination Euler angles (by the shortest
// way from its rotation when the feedback begins), or by a curve: the rotation when it began,
// turned about `axis` by remap(curve(t)) degrees times the play's intensity.
#include "engine/Animation/Feedbacks/Feedback.h"
#include "engine/Animation/Feedbacks/FeedbackCurve.h"
#include "engine/Assets/EnumNames.h"
#include "engine/Math/Quaternion.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"

#include <array>
#include <memory>

namespace Engine {

class RotationFeedback : public Feedback {
public:
    enum class Mode { ToDestination, Curve };
    friend constexpr std::array<EnumName<Mode>, 2> DescribeEnum(Mode) {
        return {{{"ToDestination", Mode::ToDestination}, {"Curve", Mode::Curve}}};
    }

    /// The turned transform; the player's own when unset.
    Ref<Transform> target;
    Mode mode = Mode::ToDestination;
    bool local = true;
    Vector3 destinationEuler;
    Vector3 axis = Vector3::forward();
    FeedbackCurve curve;
    float remapZero = 0.0f;
    float remapOne = 360.0f;

    RotationFeedback() { timing.duration = 1.0f; }

    void RemapReferences(const CloneContext& context) override { Remap(target, context); }
    std::unique_ptr<Feedback> Clone() const override { return std::make_unique<RotationFeedback>(*this); }

    /// Authored: the feedback's fields, target, mode, local, destinationEuler, axis, curve, remapZero, remapOne.
    static void Describe(FieldList<RotationFeedback>& fields);

protected:
    void OnBegin(const FeedbackContext& context) override;
    void OnProgress(float t) override;

private:
    Transform* Target() const;
    Quaternion _initial = Quaternion::identity();
};

} // namespace Engine
