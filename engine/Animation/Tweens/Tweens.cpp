/*
 * Builds tweens by handing Property a getter, a setter, an end value and a duration. The lambdas
 * get the transform as an argument and capture at most an axis or a flag, by value, because they
 * outlive the call that made them. Single-axis tweens share three builders, which change one
 * component and write the whole vector back. KillAll goes to the tween system instead.
 */
#include "engine/Animation/Tweens/Tweens.h"

namespace Engine::Tweens {

namespace {

Tween WorldAxis(Transform& transform, int axis, float to, float duration) {
    return Property<float>(
        transform, [axis](Transform& t) { return t.position()[axis]; },
        [axis](Transform& t, float value) {
            // Read afresh on every write, so the other two components keep their current values
            // and tweens on different axes can run side by side. With the position at (3, 5, 0),
            // axis 1 and value 7 write (3, 7, 0).
            Vector3 p = t.position();
            p[axis] = value;
            t.SetPosition(p);
        },
        to, duration);
}

Tween LocalAxis(Transform& transform, int axis, float to, float duration) {
    return Property<float>(
        transform, [axis](Transform& t) { return t.localPosition()[axis]; },
        [axis](Transform& t, float value) {
            // The same read and write back on the local position, so the end value is measured in
            // the parent's space.
            Vector3 p = t.localPosition();
            p[axis] = value;
            t.SetLocalPosition(p);
        },
        to, duration);
}

Tween AnchorAxis(RectTransform& transform, bool y, float to, float duration) {
    return Property<float>(
        transform, [y](RectTransform& t) { return y ? t.anchoredPosition().y : t.anchoredPosition().x; },
        [y](RectTransform& t, float value) {
            // The conditional below yields a reference to the chosen component, so the assignment
            // changes p itself and leaves the other component as read.
            Vector2 p = t.anchoredPosition();
            (y ? p.y : p.x) = value;
            t.SetAnchoredPosition(p);
        },
        to, duration);
}

} // namespace

Tween Move(Transform& transform, Vector3 to, float duration) {
    // Writes all three components, so when a single-axis tween runs on the same transform,
    // whichever is applied last in a frame decides that axis.
    return Property<Vector3>(
        transform, [](Transform& t) { return t.position(); }, [](Transform& t, Vector3 v) { t.SetPosition(v); }, to,
        duration);
}

Tween MoveX(Transform& transform, float to, float duration) {
    return WorldAxis(transform, 0, to, duration);
}
Tween MoveY(Transform& transform, float to, float duration) {
    return WorldAxis(transform, 1, to, duration);
}
Tween MoveZ(Transform& transform, float to, float duration) {
    return WorldAxis(transform, 2, to, duration);
}

Tween LocalMove(Transform& transform, Vector3 to, float duration) {
    return Property<Vector3>(
        transform, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, to, duration);
}

Tween LocalMoveX(Transform& transform, float to, float duration) {
    return LocalAxis(transform, 0, to, duration);
}
Tween LocalMoveY(Transform& transform, float to, float duration) {
    return LocalAxis(transform, 1, to, duration);
}
Tween LocalMoveZ(Transform& transform, float to, float duration) {
    return LocalAxis(transform, 2, to, duration);
}

Tween Scale(Transform& transform, Vector3 to, float duration) {
    return Property<Vector3>(
        transform, [](Transform& t) { return t.localScale(); }, [](Transform& t, Vector3 v) { t.SetLocalScale(v); }, to,
        duration);
}

Tween Scale(Transform& transform, float uniform, float duration) {
    // Each axis goes from its own start to the same end: from (1, 3, 1) to 2, a blend of 0.5 gives
    // (1.5, 2.5, 1.5), so the scale is uniform only at the end.
    return Scale(transform, Vector3(uniform, uniform, uniform), duration);
}

Tween Rotate(Transform& transform, Quaternion to, float duration) {
    // As a Quaternion the value takes the specialised traits, which blend by slerp instead of
    // component by component.
    return Property<Quaternion>(
        transform, [](Transform& t) { return t.rotation(); }, [](Transform& t, Quaternion q) { t.SetRotation(q); }, to,
        duration);
}

Tween Rotate(Transform& transform, Vector3 eulerDegrees, float duration) {
    // The angles become one orientation and full turns are not kept: 450 degrees about an axis
    // ends in the same orientation as 90.
    return Rotate(transform, Quaternion::Euler(eulerDegrees), duration);
}

Tween LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration) {
    // Made relative, the end value is the start rotation multiplied on the right by this one, so
    // the angles turn about the transform's already rotated axes.
    return Property<Quaternion>(
        transform, [](Transform& t) { return t.localRotation(); },
        [](Transform& t, Quaternion q) { t.SetLocalRotation(q); }, Quaternion::Euler(eulerDegrees), duration);
}

Tween AnchorPos(RectTransform& transform, Vector2 to, float duration) {
    return Property<Vector2>(
        transform, [](RectTransform& t) { return t.anchoredPosition(); },
        [](RectTransform& t, Vector2 v) { t.SetAnchoredPosition(v); }, to, duration);
}

Tween AnchorPosX(RectTransform& transform, float to, float duration) {
    // The flag picks the component: false animates x, true animates y.
    return AnchorAxis(transform, false, to, duration);
}
Tween AnchorPosY(RectTransform& transform, float to, float duration) {
    return AnchorAxis(transform, true, to, duration);
}

int KillAll(const Object& object, bool complete) {
    // Tweens inside a sequence are skipped there, so a sequence is found only when it has the
    // object as its own target or link.
    return Runtime::Instance().System<TweenSystem>().KillAll(object, complete);
}

} // namespace Engine::Tweens
