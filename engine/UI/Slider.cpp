/*
 * Keeps a value between two limits and shows it by moving the anchors or fill amount of its fill
 * and handle. Changes pass through Set, which clamps, stores, redraws and then notifies. Pointer
 * input runs the other way: a screen point becomes a fraction of the sliding area, then a value.
 */
#include "engine/UI/Slider.h"

#include "engine/Math/Mathf.h"
#include "engine/Objects/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectLayout.h"

#include <cmath>

namespace Engine {

void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, true);
    // Needed even though Set redraws: Set returns early when the value is unchanged, yet a new
    // limit still shifts its fraction. A value of 5 goes from 0.5 to 0.25 when the maximum rises
    // from 10 to 20 above a minimum of 0.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

void Slider::SetDirection(SliderDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(Ref<RectTransform> rect) {
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(Ref<RectTransform> rect) {
    _handleRect = rect;
    UpdateVisuals();
}

float Slider::Clamp(float value) const {
    // The limits may be given in reverse order, so they are sorted before clamping.
    const float low = Mathf::Min(_minValue, _maxValue);
    const float high = Mathf::Max(_minValue, _maxValue);
    const float clamped = Mathf::Clamp(value, low, high);
    return _wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    const float next = Clamp(value);
    if (next == _value) {
        return;
    }
    // Stored and drawn before the listeners run, so a listener that reads the slider sees the new
    // value, and one that sets the same value again ends at the check above.
    _value = next;
    UpdateVisuals();
    if (notify) {
        _onValueChanged.Invoke(_value);
    }
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to divide by, so the fraction is 0.
    return Mathf::Approximately(_minValue, _maxValue) ? 0.0f : Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Mathf::Lerp(_minValue, _maxValue, fraction));
}

int Slider::axis() const {
    return (_direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft) ? 0 : 1;
}

bool Slider::reversed() const {
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float fraction = normalizedValue();
    const int along = axis();
    if (RectTransform* fill = _fillRect.TryGet()) {
        Image* image = fill->gameObject().GetComponent<Image>();
        if (image && image->type() == ImageType::Filled) {
            image->SetFillAmount(fraction);
        } else {
            // Starts from a full stretch and pulls in one end. At a fraction of 0.3 the fill spans
            // 0 to 0.3 of its parent, or 0.7 to 1 when reversed.
            Vector2 anchorMin = Vector2::zero();
            Vector2 anchorMax = Vector2::one();
            (along == 0 ? (reversed() ? anchorMin.x : anchorMax.x) : (reversed() ? anchorMin.y : anchorMax.y)) =
                reversed() ? 1.0f - fraction : fraction;
            fill->SetAnchorMin(anchorMin);
            fill->SetAnchorMax(anchorMax);
        }
    }
    if (RectTransform* handle = _handleRect.TryGet()) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        // Both anchors get this place along the axis, so the handle sits at a point there while
        // still stretching across the other axis.
        const float place = reversed() ? 1.0f - fraction : fraction;
        (along == 0 ? anchorMin.x : anchorMin.y) = place;
        (along == 0 ? anchorMax.x : anchorMax.y) = place;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::OnPointerDown(const PointerEventData& data) {
    // Comes first so that the press is recorded, since OnDrag ignores pointers without one.
    Selectable::OnPointerDown(data);
    if (IsUsable()) {
        SetFromPointer(data.position);
    }
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsUsable() && WasPressedBy(data.pointerId)) {
        SetFromPointer(data.position);
    }
}

// The value follows the pointer across the area the fill (or handle) moves in.
void Slider::SetFromPointer(Vector2 screenPosition) {
    // The handle's parent is preferred, then the fill's parent, then the slider's own rectangle.
    const RectTransform* area = nullptr;
    if (const RectTransform* handle = _handleRect.TryGet()) {
        area = RectLayout::ParentRect(*handle);
    }
    if (!area) {
        if (const RectTransform* fill = _fillRect.TryGet()) {
            area = RectLayout::ParentRect(*fill);
        }
    }
    if (!area) {
        area = dynamic_cast<const RectTransform*>(&transform());
    }
    Vector2 local;
    if (!area || !RectLayout::ScreenPointToLocalPointInRectangle(*area, screenPosition, local)) {
        return;
    }
    const Rect rect = RectLayout::GetRect(*area);
    const float length = axis() == 0 ? rect.width : rect.height;
    if (length <= 0.0f) {
        return;
    }
    // Both terms are measured from the area's pivot, so this is the distance from its left or
    // bottom edge. With a width of 200 and a centred pivot, rect.x is -100; a local x of -50 gives
    // 50, hence a fraction of 0.25, or 0.75 when reversed.
    const float offset = axis() == 0 ? local.x - rect.x : local.y - rect.y;
    const float fraction = Mathf::Clamp01(offset / length);
    SetNormalizedValue(reversed() ? 1.0f - fraction : fraction);
}

} // namespace Engine
