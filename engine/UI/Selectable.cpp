/*
 * Keeps a list of the pointers holding a control down and derives its tint from that list and its
 * interactable state. A press enters the list only while the control is usable, and a release
 * leaves a one-time record for TakeRelease to collect.
 */
#include "engine/UI/Selectable.h"

#include "engine/Objects/GameObject.h"
#include "engine/UI/CanvasGroup.h"

#include <algorithm>

namespace Engine {

void Selectable::Awake() {
    if (!_targetGraphic.IsSet()) {
        _targetGraphic = GetComponent<Graphic>();
    }
}

bool Selectable::IsInteractable() const {
    if (!_interactable) {
        return false;
    }
    for (const Transform* node = &transform(); node; node = node->parent()) {
        for (const CanvasGroup* group : node->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            if (!group->interactable()) {
                return false;
            }
            // Checked after the group's own flag, so a group that ignores its parents can still
            // block the control itself.
            if (group->ignoreParentGroups()) {
                return true;
            }
        }
    }
    return true;
}

Color Selectable::currentTint() const {
    if (_transition == SelectionTransition::None) {
        return Color::white();
    }
    Color tint = _colors.normalColor;
    if (!IsInteractable()) {
        tint = _colors.disabledColor;
    } else if (IsPressed()) {
        tint = _colors.pressedColor;
    }
    return tint * _colors.colorMultiplier;
}

void Selectable::OnPointerDown(const PointerEventData& data) {
    if (!IsUsable() || WasPressedBy(data.pointerId)) {
        return;
    }
    _pressedBy.push_back(data.pointerId);
}

void Selectable::OnPointerUp(const PointerEventData& data) {
    _releasedBy = data.pointerId;
    // Must be read before the erase below, which removes the evidence of the press.
    _releasedWhilePressed = WasPressedBy(data.pointerId);
    _pressedBy.erase(std::remove(_pressedBy.begin(), _pressedBy.end(), data.pointerId), _pressedBy.end());
}

bool Selectable::TakeRelease(int pointerId) {
    const bool pressed = _releasedWhilePressed && _releasedBy == pointerId;
    // Cleared whichever pointer asked, so one release can't be taken twice.
    _releasedWhilePressed = false;
    return pressed;
}

bool Selectable::WasPressedBy(int pointerId) const {
    return std::find(_pressedBy.begin(), _pressedBy.end(), pointerId) != _pressedBy.end();
}

} // namespace Engine
