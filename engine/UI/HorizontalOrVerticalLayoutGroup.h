#pragma once
// The shared rules of the horizontal and vertical layout groups: children one after another
// along the main axis with `spacing` between them. Without size control a child keeps its size
// and sits in a slot (grown by force-expand when space is left) where the child alignment puts
// it; with size control the child gets its LayoutElement sizes (minimum, preferred, then its
// share of the flexible space) along the main axis and the inner size (within its minimum and,
// unless flexible, preferred size) across.
#include "engine/UI/LayoutGroup.h"

namespace Engine {

template <typename T> class FieldList;

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) {
        _spacing = spacing;
        SetDirty();
    }
    bool childControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool control) {
        _controlWidth = control;
        SetDirty();
    }
    bool childControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool control) {
        _controlHeight = control;
        SetDirty();
    }
    bool childForceExpandWidth() const { return _expandWidth; }
    void SetChildForceExpandWidth(bool expand) {
        _expandWidth = expand;
        SetDirty();
    }
    bool childForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandHeight(bool expand) {
        _expandHeight = expand;
        SetDirty();
    }
    /// Places the children last to first.
    bool reverseArrangement() const { return _reverse; }
    void SetReverseArrangement(bool reverse) {
        _reverse = reverse;
        SetDirty();
    }

    /// Authored: the layout group's fields, spacing, childControlWidth, childControlHeight,
    /// childForceExpandWidth, childForceExpandHeight, reverseArrangement.
    static void Describe(FieldList<HorizontalOrVerticalLayoutGroup>& fields);

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
    void Arrange(Rect rect, const std::vector<RectTransform*>& children) override;

  private:
    struct ChildSize {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    ChildSize Measure(const RectTransform& child, int axis) const;
    void AlongMainAxis(Rect rect, const std::vector<RectTransform*>& children, int axis);
    void AcrossMainAxis(Rect rect, const std::vector<RectTransform*>& children, int axis);
    bool Controls(int axis) const { return axis == 0 ? _controlWidth : _controlHeight; }
    bool Expands(int axis) const { return axis == 0 ? _expandWidth : _expandHeight; }

    bool _vertical;
    float _spacing = 0.0f;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = true;
    bool _expandHeight = true;
    bool _reverse = false;
};

} // namespace Engine
