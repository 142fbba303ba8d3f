#pragma once
// LayoutGroup: places its RectTransform children (active ones without ignoreLayout, in sibling
// order) inside its own rectangle minus padding, measuring positions from the top-left corner.
// Each placed child is anchored to the group's top-left corner and given its anchoredPosition
// (and size, where the group controls it).
//
// The canvas update rebuilds a group when it is dirty: when its rectangle's size, its set of
// children or their sizes changed since the last build, or a setting changed. A child moved by
// other code (a tween) therefore keeps its place until the layout has a reason to run again.
// LayoutRebuilder::ForceRebuildLayoutImmediate builds at once.
#include "engine/Math/Rect.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Rendering/TextAnchor.h"
#include "engine/UI/RectOffset.h"

#include <cstdint>
#include <vector>

namespace Engine {

template <typename T> class FieldList;

class LayoutGroup : public Behaviour {
  public:
    RectOffset padding() const { return _padding; }
    void SetPadding(RectOffset padding) {
        _padding = padding;
        SetDirty();
    }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) {
        _childAlignment = alignment;
        SetDirty();
    }

    /// The children the group places, in sibling order.
    std::vector<RectTransform*> rectChildren() const;
    /// Places the children now, in the group's current rectangle.
    void Rebuild();
    /// The same for a rectangle the caller already knows.
    void Rebuild(Rect rect);
    bool IsDirty(Rect rect) const;
    void SetDirty() { _hasSignature = false; }

    void Awake() override;
    void OnEnable() override { SetDirty(); }

    /// Authored: padding {left, right, top, bottom}, childAlignment.
    static void Describe(FieldList<LayoutGroup>& fields);

  protected:
    LayoutGroup() = default;
    virtual void Arrange(Rect rect, const std::vector<RectTransform*>& children) = 0;

    /// Where content of `requiredSpace` (padding excluded) starts along an axis (0 = x, 1 = y),
    /// from the group's left or top edge, as the child alignment puts it.
    float GetStartOffset(int axis, float requiredSpace, Rect rect) const;
    /// 0, 0.5 or 1: left/centre/right for x, top/middle/bottom for y.
    float GetAlignmentOnAxis(int axis) const;
    /// Anchors the child to the top-left corner, `position` from it along the axis, with `size`
    /// along it (a negative size keeps the child's own).
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size = -1.0f);

  private:
    std::uint64_t Signature(Rect rect, const std::vector<RectTransform*>& children) const;

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    bool _hasSignature = false;
    std::uint64_t _signature = 0;
};

} // namespace Engine
