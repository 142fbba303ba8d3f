#pragma once
// RectLayout: the rectangle maths of RectTransforms.
//
// An element's rectangle follows from its parent's: the anchors pick two points of the parent's
// rectangle (anchorMin, anchorMax as fractions of it); the element's size is the distance
// between them plus sizeDelta; its pivot sits at the point between the anchors that the pivot
// picks, moved by anchoredPosition. `rect` is expressed around the element's own pivot, and the
// pivot's place in the parent's space is the element's local position.
//
// Under a canvas the layout owns the local position: the canvas update writes it from the anchors
// each frame. A local (or world) position written by other code since then (a tween moving an
// element) is not lost: it is taken into anchoredPosition at the next update, so both views stay
// one. Elements outside any canvas keep whatever local position they are given. The root of a
// canvas takes its rectangle and placement from the canvas (see Canvas).
#include "engine/Math/Matrix4x4.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/RectTransform.h"

#include <array>

namespace Engine {

class Canvas;

class RectLayout {
  public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    /// The rectangle, around the pivot, of an element with these values in `parentRect`.
    static Rect ComputeRect(Rect parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta);
    /// Where the pivot of such an element sits in its parent's space.
    static Vector2 ComputePivotPosition(Rect parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                                        Vector2 anchoredPosition);
    /// The anchoredPosition that puts the pivot at `pivotPosition` in its parent's space.
    static Vector2 AnchoredPositionFor(Rect parentRect, const RectTransform& rect, Vector2 pivotPosition);

    /// The element's rectangle in its own space (origin at the pivot), in canvas units.
    static Rect GetRect(const RectTransform& rect);
    /// The rectangle the element is laid out in: its parent's rect, the canvas's for a canvas
    /// root, an empty one when the parent is not a RectTransform.
    static Rect GetParentRect(const RectTransform& rect);
    /// The local position the layout gives the element (its current one outside canvases).
    static Vector3 GetLocalPosition(const RectTransform& rect);
    /// The element's space to its canvas's world space (screen pixels for an overlay canvas).
    static Matrix4x4 LocalToWorld(const RectTransform& rect);
    /// Corners in world space: bottom-left, top-left, top-right, bottom-right.
    static std::array<Vector3, 4> GetWorldCorners(const RectTransform& rect);
    /// The same corners on the screen (pixels, bottom-left origin, y up).
    static std::array<Vector2, 4> GetScreenCorners(const RectTransform& rect);
    /// The axis-aligned box around the screen corners.
    static Rect GetScreenRect(const RectTransform& rect);
    /// A screen point in the element's own space (origin at its pivot); false when it cannot be
    /// mapped (no camera for a world canvas, a degenerate transform).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
    /// Whether the screen point falls inside the element's rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

    /// Gives the element this size along the axis, keeping its anchors.
    static void SetSizeWithCurrentAnchors(RectTransform& rect, Axis axis, float size);
    /// Anchors the element to one edge of its parent, `inset` from it, with `size` along that axis.
    static void SetInsetAndSizeFromParentEdge(RectTransform& rect, Edge edge, float inset, float size);
    /// Moves the element's pivot to a position in its canvas's world space (screen pixels for an
    /// overlay) by changing its anchoredPosition, and updates its local position at once.
    static void SetWorldPosition(RectTransform& rect, Vector3 world);

    /// The outermost enabled canvas at or above the element, or nullptr.
    static Canvas* FindRootCanvas(const Transform& transform);
    /// The element's parent as a RectTransform, or nullptr.
    static const RectTransform* ParentRect(const RectTransform& rect);
};

} // namespace Engine
