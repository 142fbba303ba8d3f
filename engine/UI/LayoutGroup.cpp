/*
 * Picks the children that take part in a layout, lets the derived class arrange them, and keeps a
 * hash of the inputs so that a later check can tell whether to arrange again. The helpers at the
 * end give derived classes alignment and placement, turning distances from the left and top edges
 * into anchored positions.
 */
#include "engine/UI/LayoutGroup.h"

#include "engine/Objects/GameObject.h"
#include "engine/Runtime/Runtime.h"
#include "engine/UI/CanvasUpdateSystem.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/RectLayout.h"

#include <cstring>

namespace Engine {

namespace {

// FNV-1a over the values that decide a layout.
class Hasher {
  public:
    void Add(float value) {
        unsigned char bytes[sizeof(float)];
        // Hashes the bit pattern, so 0.0 and -0.0 count as different values.
        std::memcpy(bytes, &value, sizeof(float));
        for (unsigned char byte : bytes) {
            _hash = (_hash ^ byte) * 1099511628211ull;
        }
    }
    void Add(Vector2 value) {
        Add(value.x);
        Add(value.y);
    }
    void Add(std::int64_t value) {
        for (int i = 0; i < 8; ++i) {
            _hash = (_hash ^ static_cast<unsigned char>(value >> (i * 8))) * 1099511628211ull;
        }
    }
    std::uint64_t value() const { return _hash; }

  private:
    std::uint64_t _hash = 14695981039346656037ull;
};

// A disabled element is passed over and does not hide an enabled one after it.
const LayoutElement* ActiveLayoutElement(const RectTransform& child) {
    for (const LayoutElement* element : child.gameObject().GetComponents<LayoutElement>()) {
        if (element->enabled()) {
            return element;
        }
    }
    return nullptr;
}

} // namespace

void LayoutGroup::Awake() {
    Runtime::Instance().System<CanvasUpdateSystem>();
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform().children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        // Children skipped here take no slot and are missing from the signature too, so switching
        // one off or on makes the layout dirty.
        if (!rect || !child->gameObject().activeInHierarchy()) {
            continue;
        }
        const LayoutElement* element = ActiveLayoutElement(*rect);
        if (element && element->ignoreLayout()) {
            continue;
        }
        children.push_back(rect);
    }
    return children;
}

void LayoutGroup::Rebuild() {
    const auto* rect = dynamic_cast<const RectTransform*>(&transform());
    Rebuild(rect ? RectLayout::GetRect(*rect) : Rect());
}

void LayoutGroup::Rebuild(Rect rect) {
    const auto children = rectChildren();
    Arrange(rect, children);
    // Must follow Arrange, which can change the sizeDelta values hashed here; a hash taken before
    // it would make the next IsDirty report a change.
    _signature = Signature(rect, children);
    _hasSignature = true;
}

bool LayoutGroup::IsDirty(Rect rect) const {
    return !_hasSignature || Signature(rect, rectChildren()) != _signature;
}

std::uint64_t LayoutGroup::Signature(Rect rect, const std::vector<RectTransform*>& children) const {
    Hasher hash;
    hash.Add(rect.size());
    for (const RectTransform* child : children) {
        // The ID makes a new order of otherwise equal children count as a change. Anchored
        // positions are not hashed, so moving a child by hand does not make the layout dirty.
        hash.Add(static_cast<std::int64_t>(child->GetInstanceID()));
        hash.Add(child->sizeDelta());
        hash.Add(child->pivot());
        hash.Add(child->localScale().xy());
        if (const LayoutElement* element = ActiveLayoutElement(*child)) {
            hash.Add(Vector2(element->minWidth(), element->minHeight()));
            hash.Add(Vector2(element->preferredWidth(), element->preferredHeight()));
            hash.Add(Vector2(element->flexibleWidth(), element->flexibleHeight()));
        }
    }
    return hash.value();
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // Alignments count row by row, three to a row: value 5 gives 5 % 3 = 2, so 1.0 across, and 5 /
    // 3 = 1, so 0.5 down.
    const int anchor = static_cast<int>(_childAlignment);
    return static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpace, Rect rect) const {
    // requiredSpace must not include padding. Width 400, padding 10 left and 30 right, 200
    // required and centre alignment leave 160, so the start is 10 + 80 = 90.
    const float padded = requiredSpace + (axis == 0 ? _padding.horizontal() : _padding.vertical());
    const float available = axis == 0 ? rect.width : rect.height;
    const float surplus = available - padded;
    return (axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // Pinning both anchors to the parent's top left corner makes sizeDelta the plain size and
    // gives positions a fixed origin.
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    Vector2 sizeDelta = child.sizeDelta();
    // A negative size keeps the child's present extent.
    if (size >= 0.0f) {
        (axis == 0 ? sizeDelta.x : sizeDelta.y) = size;
        child.SetSizeDelta(sizeDelta);
    }
    const float extent = axis == 0 ? sizeDelta.x : sizeDelta.y;
    Vector2 anchored = child.anchoredPosition();
    if (axis == 0) {
        anchored.x = position + extent * child.pivot().x;
    } else {
        // Anchored y grows upward while position counts down from the top: position 20, height 100
        // and pivot 0.5 give -20 - 50 = -70.
        anchored.y = -position - extent * (1.0f - child.pivot().y);
    }
    child.SetAnchoredPosition(anchored);
}

} // namespace Engine
