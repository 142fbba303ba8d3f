/*
 * Works out where RectTransforms lie by walking up the parent chain. A rectangle or matrix is
 * computed from the parent's, recursively, until a canvas root or an element without a
 * RectTransform parent ends the climb. Nothing is stored here between calls, so each query repeats
 * the climb with the current anchors and sizes. Corners, screen boxes and hit tests build on
 * GetRect and LocalToWorld, while the setters run the same formulas backwards to find the
 * sizeDelta or anchoredPosition for a wanted result.
 */
#include "engine/UI/RectLayout.h"

#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Runtime/Runtime.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasUpdateSystem.h"

#include <algorithm>

namespace Engine {

namespace {

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

// True only for the outermost enabled canvas; an object holding a nested canvas is laid out from
// its anchors like any other element.
bool IsCanvasRoot(const RectTransform& rect) {
    const Canvas* canvas = RectLayout::FindRootCanvas(rect);
    return canvas && &canvas->transform() == &rect;
}

} // namespace

Rect RectLayout::ComputeRect(Rect parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta) {
    // Stretched anchors make sizeDelta a difference from the parent's share: in a parent 200 wide,
    // anchors 0 to 1 with a sizeDelta of -20 give 180, and a pivot of 0.5 puts the left edge at
    // -90.
    const Vector2 size = Vector2::Scale(parentRect.size(), anchorMax - anchorMin) + sizeDelta;
    return Rect(-Vector2::Scale(pivot, size), size);
}

Vector2 RectLayout::ComputePivotPosition(Rect parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                                         Vector2 anchoredPosition) {
    const Vector2 low = parentRect.position() + Vector2::Scale(parentRect.size(), anchorMin);
    const Vector2 high = parentRect.position() + Vector2::Scale(parentRect.size(), anchorMax);
    // The pivot picks the reference point on each axis separately; when both anchors coincide on
    // an axis, it has no influence there.
    return Lerp(low, high, pivot) + anchoredPosition;
}

Vector2 RectLayout::AnchoredPositionFor(Rect parentRect, const RectTransform& rect, Vector2 pivotPosition) {
    // With a zero offset ComputePivotPosition returns the reference point between the anchors, so
    // the difference is exactly the offset that leads back to pivotPosition.
    return pivotPosition -
           ComputePivotPosition(parentRect, rect.anchorMin(), rect.anchorMax(), rect.pivot(), Vector2::zero());
}

Canvas* RectLayout::FindRootCanvas(const Transform& transform) {
    Canvas* root = nullptr;
    for (const Transform* node = &transform; node; node = node->parent()) {
        if (Canvas* canvas = Canvas::EnabledCanvasOn(node->gameObject())) {
            // The climb goes on after a match, so a canvas higher up replaces a nested one.
            root = canvas;
        }
    }
    return root;
}

const RectTransform* RectLayout::ParentRect(const RectTransform& rect) {
    return dynamic_cast<const RectTransform*>(rect.parent());
}

Rect RectLayout::GetParentRect(const RectTransform& rect) {
    const RectTransform* parent = ParentRect(rect);
    // With an empty parent rectangle the anchors add nothing, and the element's size is its
    // sizeDelta alone.
    return parent ? GetRect(*parent) : Rect();
}

Rect RectLayout::GetRect(const RectTransform& rect) {
    if (IsCanvasRoot(rect)) {
        return FindRootCanvas(rect)->rootRect();
    }
    return ComputeRect(GetParentRect(rect), rect.anchorMin(), rect.anchorMax(), rect.pivot(), rect.sizeDelta());
}

Vector3 RectLayout::GetLocalPosition(const RectTransform& rect) {
    const Canvas* canvas = FindRootCanvas(rect);
    // These elements aren't placed by anchors, so their stored position is the answer.
    if (!canvas || &canvas->transform() == &rect) {
        return rect.localPosition();
    }
    const Vector2 anchored = Runtime::Instance().System<CanvasUpdateSystem>().EffectiveAnchoredPosition(rect);
    const Vector2 pivot =
        ComputePivotPosition(GetParentRect(rect), rect.anchorMin(), rect.anchorMax(), rect.pivot(), anchored);
    // Anchors decide x and y only; depth stays as stored on the transform.
    return {pivot.x, pivot.y, rect.localPosition().z};
}

Matrix4x4 RectLayout::LocalToWorld(const RectTransform& rect) {
    if (IsCanvasRoot(rect)) {
        return FindRootCanvas(rect)->rootMatrix();
    }
    const Transform* parent = rect.parent();
    Matrix4x4 parentMatrix;
    if (const auto* parentRect = dynamic_cast<const RectTransform*>(parent)) {
        // Goes through the layout rather than the parent's stored position, so the result follows
        // the anchors of the ancestors too.
        parentMatrix = LocalToWorld(*parentRect);
    } else if (parent) {
        parentMatrix = Matrix4x4::TRS(parent->position(), parent->rotation(), parent->lossyScale());
    }
    return parentMatrix * Matrix4x4::TRS(GetLocalPosition(rect), rect.localRotation(), rect.localScale());
}

std::array<Vector3, 4> RectLayout::GetWorldCorners(const RectTransform& rect) {
    const Rect local = GetRect(rect);
    const Matrix4x4 matrix = LocalToWorld(rect);
    return {matrix.MultiplyPoint3x4({local.xMin(), local.yMin(), 0.0f}),
            matrix.MultiplyPoint3x4({local.xMin(), local.yMax(), 0.0f}),
            matrix.MultiplyPoint3x4({local.xMax(), local.yMax(), 0.0f}),
            matrix.MultiplyPoint3x4({local.xMax(), local.yMin(), 0.0f})};
}

std::array<Vector2, 4> RectLayout::GetScreenCorners(const RectTransform& rect) {
    const auto world = GetWorldCorners(rect);
    const Canvas* canvas = FindRootCanvas(rect);
    std::array<Vector2, 4> screen;
    for (std::size_t i = 0; i < world.size(); ++i) {
        // Without a canvas there is no projection to apply, and world x and y are used as screen
        // coordinates.
        screen[i] = canvas ? canvas->WorldToScreen(world[i]) : world[i].xy();
    }
    return screen;
}

Rect RectLayout::GetScreenRect(const RectTransform& rect) {
    const auto corners = GetScreenCorners(rect);
    // Under rotation or a negative scale no fixed corner is the lowest, so all four take part in
    // the box.
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& corner : corners) {
        low = Vector2::Min(low, corner);
        high = Vector2::Max(high, corner);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

bool RectLayout::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                    Vector2& localPoint) {
    const Matrix4x4 matrix = LocalToWorld(rect);
    const Matrix4x4 inverse = matrix.inverse();
    // A zero inverse stands for a matrix that can't be inverted, for example when a scale of 0
    // flattens the element; no local point exists then.
    if (inverse == Matrix4x4::zero()) {
        return false;
    }
    const Canvas* canvas = FindRootCanvas(rect);
    const Camera* camera = canvas ? canvas->viewCamera() : nullptr;
    if (!camera) {
        localPoint = inverse.MultiplyPoint3x4(Vector3(screenPoint)).xy();
        return true;
    }
    // Intersect the camera ray with the element's plane.
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const Vector3 origin = matrix.MultiplyPoint3x4(Vector3::zero());
    const Vector3 normal = matrix.MultiplyVector(Vector3::forward()).normalized();
    // How far the ray advances along the plane's normal per unit of length. At 0 it runs parallel
    // to the plane and the division below would have no usable result.
    const float facing = Vector3::Dot(ray.direction(), normal);
    if (facing == 0.0f) {
        return false;
    }
    const float distance = Vector3::Dot(origin - ray.origin(), normal) / facing;
    localPoint = inverse.MultiplyPoint3x4(ray.GetPoint(distance)).xy();
    return true;
}

bool RectLayout::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) {
        return false;
    }
    const Rect area = GetRect(rect);
    // Both the point and the rectangle are relative to the pivot, so rotation and scale are
    // already accounted for. All four edges count as inside, which means a point on the border
    // shared by two neighbours hits both.
    return local.x >= area.xMin() && local.x <= area.xMax() && local.y >= area.yMin() && local.y <= area.yMax();
}

void RectLayout::SetSizeWithCurrentAnchors(RectTransform& rect, Axis axis, float size) {
    const Rect parent = GetParentRect(rect);
    Vector2 delta = rect.sizeDelta();
    if (axis == Axis::Horizontal) {
        // Removes the part of the size that the anchors already supply. With a parent 400 wide and
        // anchors 0.25 to 0.75 they span 200, so a size of 150 needs a sizeDelta of -50.
        delta.x = size - parent.width * (rect.anchorMax().x - rect.anchorMin().x);
    } else {
        delta.y = size - parent.height * (rect.anchorMax().y - rect.anchorMin().y);
    }
    rect.SetSizeDelta(delta);
}

void RectLayout::SetInsetAndSizeFromParentEdge(RectTransform& rect, Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 anchorMin = rect.anchorMin();
    Vector2 anchorMax = rect.anchorMax();
    Vector2 sizeDelta = rect.sizeDelta();
    Vector2 anchored = rect.anchoredPosition();
    const Vector2 pivot = rect.pivot();
    if (horizontal) {
        // Joining both anchors on one edge leaves no span between them, so sizeDelta becomes the
        // size itself. The other axis keeps its values.
        anchorMin.x = anchorMax.x = anchor;
        sizeDelta.x = size;
        // The offset is measured to the pivot, not to the near side. For an inset of 10, a size of
        // 100 and a pivot of 0.5 it is 60 from the left edge and -60 from the right.
        anchored.x = fromEnd ? -inset - size * (1.0f - pivot.x) : inset + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = anchor;
        sizeDelta.y = size;
        anchored.y = fromEnd ? -inset - size * (1.0f - pivot.y) : inset + size * pivot.y;
    }
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(anchored);
}

void RectLayout::SetWorldPosition(RectTransform& rect, Vector3 world) {
    const Transform* parent = rect.parent();
    Matrix4x4 parentMatrix;
    if (const auto* parentRect = dynamic_cast<const RectTransform*>(parent)) {
        parentMatrix = LocalToWorld(*parentRect);
    } else if (parent) {
        parentMatrix = Matrix4x4::TRS(parent->position(), parent->rotation(), parent->lossyScale());
    }
    const Vector3 local = parentMatrix.inverse().MultiplyPoint3x4(world);
    if (FindRootCanvas(rect) && !IsCanvasRoot(rect)) {
        // Under a canvas the anchors own the position, so the target is stored as an
        // anchoredPosition; its local z is dropped on this path.
        rect.SetAnchoredPosition(AnchoredPositionFor(GetParentRect(rect), rect, local.xy()));
        Runtime::Instance().System<CanvasUpdateSystem>().Sync(rect);
    } else {
        rect.SetLocalPosition(local);
    }
}

} // namespace Engine
