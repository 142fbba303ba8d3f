#pragma once
// UIDrawList: the graphics of every canvas in drawing order.
//
// Each root canvas is walked depth-first in hierarchy order (a parent before its children,
// siblings by sibling index), whatever order the objects were created in; inactive objects and
// their subtrees are skipped, as are disabled graphics. A nested canvas that overrides sorting
// starts a batch of its own. On the way down, canvas-group alphas multiply, interactability and
// raycast blocking combine (a group that ignores its parents starts afresh), and RectMask2D
// rectangles intersect into a clip rectangle. Positions come from the element transforms the
// canvas update keeps in line with the anchors (see CanvasUpdateSystem).
#include "engine/Math/Vector3.h"
#include "engine/UI/UIDrawItem.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Canvas;

struct CanvasBatch {
    /// The canvas whose sorting the batch uses.
    Canvas* canvas = nullptr;
    /// Overlay batches draw over the world; the others sort among the world's renderers.
    bool overlay = true;
    int sortingLayerID = 0;
    int sortingOrder = 0;
    /// Where the batch sits, for the distance tie-break among world renderers.
    Vector3 position;
    std::int64_t creationSequence = 0;
    std::vector<UIDrawItem> items;
};

class UIDrawList {
  public:
    /// Every batch of every active root canvas, roots in creation order, each root's own batch
    /// before its nested ones. Lays the canvases out first.
    static std::vector<CanvasBatch> Build();
    /// The overlay batches' items, back to front: by sorting layer, then sorting order, ties in
    /// Build order.
    static std::vector<UIDrawItem> Overlay(const std::vector<CanvasBatch>& batches);
};

} // namespace Engine
