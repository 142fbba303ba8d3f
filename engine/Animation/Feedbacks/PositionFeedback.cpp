/*
 * Moves a transform between two ends that are fixed when the feedback begins. OnBegin reads where
 * the target stands in the chosen space and resolves both ends into _from and _to; OnProgress
 * blends between them through the curve and writes the result in that same space. Reads, ends and
 * writes must agree on `space`, so a change to one switch needs the same change in the others.
 */
#include "engine/Animation/Feedbacks/PositionFeedback.h"

#include "engine/Animation/Feedbacks/FeedbackCanvas.h"
#include "engine/Animation/Tweens/TweenValueTraits.h"
#include "engine/Objects/RectTransform.h"

namespace Engine {

namespace {

Vector3 Flat(Vector2 v) {
    return {v.x, v.y, 0.0f};
}

} // namespace

// A target that is set but no longer resolves gives null, not the owner, so losing it doesn't make
// the move jump to another object.
Transform* PositionFeedback::Target() const {
    if (target.IsSet()) {
        return target.TryGet();
    }
    return OwnerTransform();
}

Vector3 PositionFeedback::Current(const Transform& moved) const {
    switch (space) {
    case Space::World: return moved.position();
    case Space::Local: return moved.localPosition();
    case Space::Anchored: {
        const auto* rect = dynamic_cast<const RectTransform*>(&moved);
        // A transform that is no UI element uses its local position here, and Apply falls back the
        // same way.
        return rect ? Flat(rect->anchoredPosition()) : moved.localPosition();
    }
    }
    return moved.position();
}

Vector3 PositionFeedback::Resolve(const PositionEndpoint& endpoint, const Transform& moved, Vector3 origin) const {
    switch (endpoint.kind) {
    case PositionEndpoint::Kind::None: return origin;
    // From origin (1, 0, 0), a relative point (0, 2, 0) gives (1, 2, 0). Transform ends ignore
    // `relative`.
    case PositionEndpoint::Kind::Point: return relative ? origin + endpoint.point : endpoint.point;
    case PositionEndpoint::Kind::Transform: break;
    }
    const Transform* end = endpoint.transform.TryGet();
    if (!end) {
        return origin; // the end object is gone: stay put rather than fly to the origin of the world
    }
    switch (space) {
    case Space::World: return FeedbackCanvas::WorldPositionSeenFrom(moved, *end);
    case Space::Local: {
        const Vector3 world = FeedbackCanvas::WorldPositionSeenFrom(moved, *end);
        return moved.parent() ? moved.parent()->InverseTransformPoint(world) : world;
    }
    case Space::Anchored: {
        const auto* rect = dynamic_cast<const RectTransform*>(end);
        return rect ? Flat(rect->anchoredPosition()) : Vector3(end->localPosition().x, end->localPosition().y, 0.0f);
    }
    }
    return origin;
}

void PositionFeedback::OnBegin(const FeedbackContext& /*context*/) {
    const Transform* moved = Target();
    if (!moved) {
        return;
    }
    const Vector3 origin = Current(*moved);
    // Both ends are measured from the same origin: with `relative`, a target at x 5, start 2 and
    // destination 3 moves from 7 to 8, not to 10.
    _from = Resolve(start, *moved, origin);
    _to = Resolve(destination, *moved, origin);
}

void PositionFeedback::OnProgress(float t) {
    if (Transform* moved = Target()) {
        Apply(*moved, TweenValueTraits<Vector3>::Blend(_from, _to, curve.Evaluate(t)));
    }
}

void PositionFeedback::Apply(Transform& moved, Vector3 value) const {
    switch (space) {
    case Space::World: moved.SetPosition(value); return;
    case Space::Local: moved.SetLocalPosition(value); return;
    case Space::Anchored:
        if (auto* rect = dynamic_cast<RectTransform*>(&moved)) {
            rect->SetAnchoredPosition({value.x, value.y});
        } else {
            moved.SetLocalPosition(value);
        }
        return;
    }
}

} // namespace Engine
