#pragma once
// CanvasUpdateSystem: keeps the UI laid out. Once per frame, before drawing (FramePhase::Draw),
// and whenever asked (Canvas::ForceUpdateCanvases, the event system before it hit-tests), it
// walks every root canvas top-down: it drives the root's transform from the screen (or camera),
// then for each element brings the local position in line with the anchors (taking in any
// position other code wrote since the last walk, see RectLayout) and rebuilds dirty layout
// groups before their children are visited. It remembers, per element, the local position it
// last wrote; that is how a foreign write is told apart from a stale value.
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Runtime/EngineSystem.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace Engine {

class Canvas;

class CanvasUpdateSystem : public IEngineSystem {
  public:
    /// Late, after the other Draw-phase systems have moved things (see InputSystem::Priority).
    int Priority() const override { return 2020; }
    void Step(FramePhase phase) override;
    void OnObjectReleased(Object& object) override;
    void OnReset() override { _written.clear(); }

    /// Lays out every active root canvas.
    void UpdateAll();
    /// Brings `rect`, the elements above it up to its canvas, and its subtree up to date (no
    /// layout rebuild).
    void Sync(RectTransform& rect);
    /// The anchored position including a local position written by other code since the last
    /// update.
    Vector2 EffectiveAnchoredPosition(const RectTransform& rect) const;

  private:
    void UpdateRoot(Canvas& canvas);
    void DriveRoot(Canvas& canvas);
    void Visit(Transform& node, Rect parentRect, bool rebuildLayouts);
    void SyncNode(RectTransform& rect, Rect parentRect);
    std::optional<Vector3> Written(const RectTransform& rect) const;

    std::unordered_map<std::uint64_t, Vector3> _written;
};

} // namespace Engine
