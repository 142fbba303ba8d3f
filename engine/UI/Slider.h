#pragma once
// Slider: a value between minValue and maxValue shown by its fill rectangle (anchored to cover
// the filled fraction, or filling a Filled image) and its handle (anchored at the value). A
// press or drag of a usable slider sets the value from the pointer's place along the fill
// area. Setting the value clamps it (and rounds it with wholeNumbers) and raises
// onValueChanged when it changed.
#include "engine/Assets/EnumNames.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Objects/Ref.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

#include <array>

namespace Engine {

template <typename T> class FieldList;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
constexpr std::array<EnumName<SliderDirection>, 4> DescribeEnum(SliderDirection) {
    return {{{"LeftToRight", SliderDirection::LeftToRight},
             {"RightToLeft", SliderDirection::RightToLeft},
             {"BottomToTop", SliderDirection::BottomToTop},
             {"TopToBottom", SliderDirection::TopToBottom}}};
}

class Slider : public Selectable, public IDragHandler {
  public:
    float minValue() const { return _minValue; }
    void SetMinValue(float value);
    float maxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    float value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The value as a fraction of the range, 0..1 (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);
    SliderDirection direction() const { return _direction; }
    void SetDirection(SliderDirection direction);

    Ref<RectTransform> fillRect() const { return _fillRect; }
    void SetFillRect(Ref<RectTransform> rect);
    Ref<RectTransform> handleRect() const { return _handleRect; }
    void SetHandleRect(Ref<RectTransform> rect);

    UIEvent<float>& onValueChanged() { return _onValueChanged; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEnable() override { UpdateVisuals(); }

    /// Authored: the selectable's fields, minValue, maxValue, wholeNumbers, value, direction,
    /// fillRect and handleRect (rect transforms of the same file).
    static void Describe(FieldList<Slider>& fields);

  private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPosition);
    int axis() const;
    bool reversed() const;

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    UIEvent<float> _onValueChanged;
};

} // namespace Engine
