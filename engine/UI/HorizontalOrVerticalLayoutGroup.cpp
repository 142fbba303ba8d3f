/*
 * Places children in two passes, one per axis: along the main axis they share the space in
 * sequence, across it each is fitted on its own. Both passes take sizes from the same measuring
 * step, so a rule changed there affects both. Axis 0 is x and axis 1 is y throughout, and
 * positions are distances from the left or top edge.
 */
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include "engine/Math/Mathf.h"
#include "engine/Objects/GameObject.h"
#include "engine/UI/LayoutElement.h"

#include <algorithm>

namespace Engine {

namespace {
float Along(Vector2 value, int axis) {
    return axis == 0 ? value.x : value.y;
}
float Along(Rect rect, int axis) {
    return axis == 0 ? rect.width : rect.height;
}
} // namespace

void HorizontalOrVerticalLayoutGroup::Arrange(Rect rect, const std::vector<RectTransform*>& children) {
    std::vector<RectTransform*> ordered = children;
    if (_reverse) {
        std::reverse(ordered.begin(), ordered.end());
    }
    const int main = _vertical ? 1 : 0;
    AlongMainAxis(rect, ordered, main);
    AcrossMainAxis(rect, ordered, 1 - main);
}

HorizontalOrVerticalLayoutGroup::ChildSize HorizontalOrVerticalLayoutGroup::Measure(const RectTransform& child,
                                                                                    int axis) const {
    ChildSize size;
    if (!Controls(axis)) {
        // Minimum and preferred are the same here, so a lack of space never shrinks a child whose
        // size is not controlled.
        size.min = size.preferred = Along(child.sizeDelta(), axis);
    } else {
        const LayoutElement* element = child.gameObject().GetComponent<LayoutElement>();
        if (element && element->enabled()) {
            const float min = axis == 0 ? element->minWidth() : element->minHeight();
            const float preferred = axis == 0 ? element->preferredWidth() : element->preferredHeight();
            const float flexible = axis == 0 ? element->flexibleWidth() : element->flexibleHeight();
            // Negative values mean "not given" and count as 0, and preferred is raised to the
            // minimum: minimum 50 with preferred -1 measures 50 and 50. A controlled child without
            // an enabled element stays at 0 and can grow only through force-expand.
            size.min = Mathf::Max(min, 0.0f);
            size.preferred = Mathf::Max(size.min, preferred);
            size.flexible = Mathf::Max(flexible, 0.0f);
        }
    }
    if (Expands(axis)) {
        // Force-expand sets a lowest weight of 1; a child with flexible size 3 keeps its 3.
        size.flexible = Mathf::Max(size.flexible, 1.0f);
    }
    return size;
}

void HorizontalOrVerticalLayoutGroup::AlongMainAxis(Rect rect, const std::vector<RectTransform*>& children, int axis) {
    const RectOffset pad = padding();
    const float paddingTotal = axis == 0 ? pad.horizontal() : pad.vertical();
    // size() is unsigned, so without the empty check size() - 1 would wrap to a huge count.
    const float gaps = children.empty() ? 0.0f : _spacing * static_cast<float>(children.size() - 1);
    float totalMin = paddingTotal + gaps;
    float totalPreferred = paddingTotal + gaps;
    float totalFlexible = 0.0f;
    for (const RectTransform* child : children) {
        const ChildSize size = Measure(*child, axis);
        totalMin += size.min;
        totalPreferred += size.preferred;
        totalFlexible += size.flexible;
    }
    const float available = Along(rect, axis);
    float position = axis == 0 ? pad.left : pad.top;
    float flexibleShare = 0.0f;
    const float surplus = available - totalPreferred;
    // Space beyond the preferred sizes goes to flexible children by weight. Alignment shifts the
    // whole block only when no child is flexible, since otherwise nothing is left over. The
    // padding is taken off the total because GetStartOffset adds it again.
    if (surplus > 0.0f) {
        if (totalFlexible == 0.0f) {
            position = GetStartOffset(axis, totalPreferred - paddingTotal, rect);
        } else {
            flexibleShare = surplus / totalFlexible;
        }
    }
    // 0 means minimum sizes, 1 preferred sizes. With 250 available, a minimum total of 200 and a
    // preferred total of 300 it is 0.5, so a child of 50 to 100 gets 75. Equal totals would divide
    // by zero.
    const float minToPreferred =
        totalMin != totalPreferred ? Mathf::Clamp01((available - totalMin) / (totalPreferred - totalMin)) : 0.0f;
    const float alignment = GetAlignmentOnAxis(axis);
    for (RectTransform* child : children) {
        const ChildSize size = Measure(*child, axis);
        const float slot = Mathf::Lerp(size.min, size.preferred, minToPreferred) + size.flexible * flexibleShare;
        if (Controls(axis)) {
            SetChildAlongAxis(*child, axis, position, slot);
        } else {
            // The slot may be larger than the child: slot 150, child 100 and centre alignment move
            // it in by 25.
            const float inSlot = (slot - Along(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, position + inSlot);
        }
        position += slot + _spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::AcrossMainAxis(Rect rect, const std::vector<RectTransform*>& children, int axis) {
    const RectOffset pad = padding();
    const float size = Along(rect, axis);
    const float inner = size - (axis == 0 ? pad.horizontal() : pad.vertical());
    const float alignment = GetAlignmentOnAxis(axis);
    for (RectTransform* child : children) {
        const ChildSize measured = Measure(*child, axis);
        // With inner 80, minimum 20 and preferred 50 a child gets 50, or all 80 if it is flexible.
        // A minimum above inner wins, so such a child reaches into the padding.
        const float required = Mathf::Clamp(inner, measured.min, measured.flexible > 0.0f ? size : measured.preferred);
        const float start = GetStartOffset(axis, required, rect);
        if (Controls(axis)) {
            SetChildAlongAxis(*child, axis, start, required);
        } else {
            const float inSlot = (required - Along(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, start + inSlot);
        }
    }
}

} // namespace Engine
