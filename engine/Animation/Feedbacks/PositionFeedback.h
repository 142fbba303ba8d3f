#pragma once
// Moves a transform from a start to a destination over the feedback's duration. Each end is a
// transform, a point or (for the start) where the target stands when the feedback begins; ends
// are read when the feedback begins. With `relative`, points are offsets from the target's
// position at that moment.
//
// Space: World moves the world position; Local the local position (a transform end is taken
// into the target's parent space); Anchored the anchored position of a UI element (x and y;
// a transform end gives its anchored position when it is a UI element, else its local x and y).
// For a UI element under a screen-space canvas moved in World space, a transform end outside
// that canvas is seen through the main camera: its world position becomes the canvas point
// where it appears on screen, so the element flies to where the object is seen.
#include "engine/Animation/Feedbacks/Feedback.h"
#include "engine/Animation/Feedbacks/FeedbackCurve.h"
#include "engine/Animation/Feedbacks/PositionEndpoint.h"
#include "engine/Assets/EnumNames.h"

#include <array>
#include <memory>

namespace Engine {

class PositionFeedback : public Feedback {
public:
    enum class Space { World, Local, Anchored };
    friend constexpr std::array<EnumName<Space>, 3> DescribeEnum(Space) {
        return {{{"World", Space::World}, {"Local", Space::Local}, {"Anchored", Space::Anchored}}};
    }

    /// The moved transform; the player's own when unset.
    Ref<Transform> target;
    Space space = Space::World;
    bool relative = false;
    FeedbackCurve curve;
    PositionEndpoint start;
    PositionEndpoint destination;

    PositionFeedback() { timing.duration = 1.0f; }

    void SetStart(Transform* transform) { start = PositionEndpoint::Of(transform); }
    void SetStart(Vector3 point) { start = PositionEndpoint::At(point); }
    void SetDestination(Transform* transform) { destination = PositionEndpoint::Of(transform); }
    void SetDestination(Vector3 point) { destination = PositionEndpoint::At(point); }
    /// Where the move begins and ends in the feedback's space, as read when it began.
    Vector3 From() const { return _from; }
    Vector3 To() const { return _to; }

    void RemapReferences(const CloneContext& context) override {
        Remap(target, context);
        Remap(start.transform, context);
        Remap(destination.transform, context);
    }
    std::unique_ptr<Feedback> Clone() const override { return std::make_unique<PositionFeedback>(*this); }

    /// Authored: the feedback's fields, target, space, relative, curve, start, destination (each null, a point or a
    /// transform).
    static void Describe(FieldList<PositionFeedback>& fields);

protected:
    void OnBegin(const FeedbackContext& context) override;
    void OnProgress(float t) override;

private:
    Transform* Target() const;
    Vector3 Current(const Transform& moved) const;
    Vector3 Resolve(const PositionEndpoint& endpoint, const Transform& moved, Vector3 origin) const;
    void Apply(Transform& moved, Vector3 value) const;

    Vector3 _from;
    Vector3 _to;
};

} // namespace Engine
