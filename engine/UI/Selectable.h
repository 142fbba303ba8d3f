#pragma once
// Selectable: the base of controls the pointer works (buttons, sliders). A control is
// interactable when its own flag is on and every enabled canvas group above it (up to one that
// ignores its parents) is interactable. Its target graphic (by default the graphic on the same
// object) is tinted by the control's state: normal, pressed or disabled.
#include "engine/Assets/EnumNames.h"
#include "engine/Math/Color.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/PointerHandlers.h"

#include <array>
#include <vector>

namespace Engine {

template <typename T> class FieldList;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;

    static void Describe(FieldList<ColorBlock>& fields);
};

enum class SelectionTransition { None, ColorTint };
constexpr std::array<EnumName<SelectionTransition>, 2> DescribeEnum(SelectionTransition) {
    return {{{"None", SelectionTransition::None}, {"ColorTint", SelectionTransition::ColorTint}}};
}

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Own flag on and no canvas group above forbids interaction.
    bool IsInteractable() const;
    /// Active, enabled and interactable.
    bool IsUsable() const { return isActiveAndEnabled() && IsInteractable(); }
    /// Held down by a pointer that pressed it while it was interactable.
    bool IsPressed() const { return !_pressedBy.empty(); }

    Ref<Graphic> targetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(Ref<Graphic> graphic) { _targetGraphic = graphic; }
    ColorBlock colors() const { return _colors; }
    void SetColors(ColorBlock colors) { _colors = colors; }
    SelectionTransition transition() const { return _transition; }
    void SetTransition(SelectionTransition transition) { _transition = transition; }
    /// What the target graphic's colour is multiplied by in the current state.
    Color currentTint() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    void Awake() override;
    void OnDisable() override { _pressedBy.clear(); }

    /// Authored: interactable, targetGraphic (a graphic of the same file; the graphic on this
    /// object when absent), colors, transition.
    static void Describe(FieldList<Selectable>& fields);

  protected:
    Selectable() = default;
    /// Whether this pointer's press began while the control was usable.
    bool WasPressedBy(int pointerId) const;
    /// Whether the release just delivered for this pointer ended such a press; asks only once.
    bool TakeRelease(int pointerId);

  private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    SelectionTransition _transition = SelectionTransition::ColorTint;
    std::vector<int> _pressedBy;
    // Set by OnPointerUp for the click that comes right after it.
    int _releasedBy = 0;
    bool _releasedWhilePressed = false;
};

} // namespace Engine
