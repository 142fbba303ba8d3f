/*
 * Walks canvas trees from the top down, turning anchors into local positions and rebuilding dirty
 * layout groups. UpdateAll starts at the root canvases, and Visit passes a node's rectangle on to
 * its children, so a parent has to be finished before them. SyncNode is the step shared by this
 * full walk and by Sync, which refreshes one element's ancestors and subtree without rebuilding.
 * The _written map ties successive passes together: a local position that differs from its entry
 * counts as a move by other code and is folded into the anchored position.
 */
#include "engine/UI/CanvasUpdateSystem.h"

#include "engine/Objects/GameObject.h"
#include "engine/Runtime/Runtime.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectLayout.h"

#include <vector>

namespace Engine {

namespace {

std::uint64_t KeyOf(const Object& object) {
    // Slot in the high half, generation in the low half: slot 3 with generation 2 gives
    // 0x300000002. An object that reuses a slot under a new generation therefore does not inherit
    // the old one's entry.
    return (static_cast<std::uint64_t>(object.Slot()) << 32) | object.Generation();
}

bool Differs(Vector3 a, Vector3 b) {
    return a != b;
}

} // namespace

void CanvasUpdateSystem::Step(FramePhase phase) {
    if (phase == FramePhase::Draw) {
        UpdateAll();
    }
}

void CanvasUpdateSystem::OnObjectReleased(Object& object) {
    // Erasing a key that is not in the map does nothing, so objects that were never laid out need
    // no check.
    _written.erase(KeyOf(object));
}

void CanvasUpdateSystem::UpdateAll() {
    Runtime::Instance().ForEachObjectOfType<Canvas>([this](Canvas& canvas) {
        // Nested canvases are skipped because the walk from their root reaches them as ordinary
        // nodes.
        if (canvas.isActiveAndEnabled() && canvas.isRootCanvas()) {
            UpdateRoot(canvas);
        }
    });
}

void CanvasUpdateSystem::UpdateRoot(Canvas& canvas) {
    DriveRoot(canvas);
    Transform& root = canvas.transform();
    const Rect rect = canvas.rootRect();
    // Groups on the root run before the children are visited, so the same pass picks up what a
    // rebuild changes on them.
    root.gameObject().ForEachComponent<LayoutGroup>([rect](LayoutGroup& group) {
        if (group.isActiveAndEnabled() && group.IsDirty(rect)) {
            group.Rebuild(rect);
        }
    });
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        Visit(*root.GetChild(i), rect, true);
    }
}

// A screen-space root follows the screen: its transform says where the canvas is, so that world
// positions of UI elements read as screen pixels (overlay) or as points on the camera's plane.
void CanvasUpdateSystem::DriveRoot(Canvas& canvas) {
    if (canvas.effectiveRenderMode() == RenderMode::WorldSpace) {
        return;
    }
    Transform& root = canvas.transform();
    const Matrix4x4 matrix = canvas.rootMatrix();
    // Values are compared before they are written, so a canvas whose area has not changed causes
    // no transform writes.
    if (Differs(root.position(), matrix.GetPosition())) {
        root.SetPosition(matrix.GetPosition());
    }
    const Quaternion rotation = matrix.rotation();
    if (Quaternion::Angle(root.rotation(), rotation) > 0.0f) {
        root.SetRotation(rotation);
    }
    const Vector3 scale = matrix.lossyScale();
    if (Differs(root.localScale(), scale)) {
        root.SetLocalScale(scale);
    }
    if (auto* rect = dynamic_cast<RectTransform*>(&root)) {
        const Vector2 size = canvas.rootRect().size();
        if (rect->sizeDelta() != size) {
            rect->SetSizeDelta(size);
        }
    }
}

void CanvasUpdateSystem::Visit(Transform& node, Rect parentRect, bool rebuildLayouts) {
    auto* rect = dynamic_cast<RectTransform*>(&node);
    Rect own;
    // A plain Transform is not synced and passes a default Rect to its children.
    if (rect) {
        SyncNode(*rect, parentRect);
        own =
            RectLayout::ComputeRect(parentRect, rect->anchorMin(), rect->anchorMax(), rect->pivot(), rect->sizeDelta());
    }
    // Inactive elements still get their positions synced above; only the rebuild is skipped for
    // them. It has to come before the loop over the children, which then places them from their
    // new values.
    if (rebuildLayouts && rect && node.gameObject().activeInHierarchy()) {
        node.gameObject().ForEachComponent<LayoutGroup>([own](LayoutGroup& group) {
            if (group.enabled() && group.IsDirty(own)) {
                group.Rebuild(own);
            }
        });
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        Visit(*node.GetChild(i), own, rebuildLayouts);
    }
}

void CanvasUpdateSystem::SyncNode(RectTransform& rect, Rect parentRect) {
    // Any foreign move must be read before the local position is overwritten below. If the last
    // write was (100, 50), the position is now (110, 50) and the anchored position is (20, 0),
    // this yields (30, 0), which is stored and then used for the new pivot position.
    const Vector2 anchored = EffectiveAnchoredPosition(rect);
    if (anchored != rect.anchoredPosition()) {
        rect.SetAnchoredPosition(anchored);
    }
    const Vector2 pivot =
        RectLayout::ComputePivotPosition(parentRect, rect.anchorMin(), rect.anchorMax(), rect.pivot(), anchored);
    // Layout decides x and y only; the element keeps its own z.
    const Vector3 target(pivot.x, pivot.y, rect.localPosition().z);
    if (Differs(rect.localPosition(), target)) {
        rect.SetLocalPosition(target);
    }
    // Records the position as read back, after the write. With a stale entry, the next pass would
    // take this system's own write for a foreign move and shift the element again.
    _written[KeyOf(rect)] = rect.localPosition();
}

void CanvasUpdateSystem::Sync(RectTransform& rect) {
    Canvas* canvas = RectLayout::FindRootCanvas(rect);
    if (!canvas) {
        return;
    }
    DriveRoot(*canvas);
    // The chain from just below the canvas root down to `rect`.
    std::vector<RectTransform*> chain;
    for (Transform* node = &rect; node && node != &canvas->transform(); node = node->parent()) {
        if (auto* element = dynamic_cast<RectTransform*>(node)) {
            chain.push_back(element);
        }
    }
    // The chain was collected from the bottom up, so it is run backwards to bring parents up to
    // date before their children.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        SyncNode(**it, RectLayout::GetParentRect(**it));
    }
    const Rect own = RectLayout::GetRect(rect);
    for (std::size_t i = 0; i < rect.childCount(); ++i) {
        Visit(*rect.GetChild(i), own, false);
    }
}

std::optional<Vector3> CanvasUpdateSystem::Written(const RectTransform& rect) const {
    const auto it = _written.find(KeyOf(rect));
    if (it == _written.end()) {
        return std::nullopt;
    }
    return it->second;
}

Vector2 CanvasUpdateSystem::EffectiveAnchoredPosition(const RectTransform& rect) const {
    const auto written = Written(rect);
    // Without an entry the anchored position wins, so on an element's first pass its local x and y
    // are simply replaced. A move along z alone passes this test but adds a shift of zero.
    if (!written || !Differs(rect.localPosition(), *written)) {
        return rect.anchoredPosition();
    }
    // Moved by other code since the last update: the move shifts the anchored position.
    return rect.anchoredPosition() + (rect.localPosition().xy() - written->xy());
}

} // namespace Engine
