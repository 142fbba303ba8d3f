#pragma once
// Where a feedback player sits relative to the UI: whether it is under a canvas (which decides
// the Auto clock) and how a world object is seen from inside a screen-space canvas.
#include "engine/Math/Vector3.h"

namespace Engine {

class Transform;

class FeedbackCanvas {
public:
    /// Some parent (or the object itself) carries a canvas.
    static bool IsUnderCanvas(const Transform& transform);
    /// `end`'s world position as `moved` should aim for it: when `moved` is under a
    /// screen-space canvas and `end` is not under that canvas, the point of the canvas where
    /// the main camera shows `end`; otherwise `end`'s own world position.
    static Vector3 WorldPositionSeenFrom(const Transform& moved, const Transform& end);
};

} // namespace Engine
