/*
 * Raises onClick if TakeRelease accepts this pointer's release and the button is usable.
 */
#include "engine/UI/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEventData& data) {
    if (!TakeRelease(data.pointerId) || !IsUsable()) {
        return;
    }
    _onClick.Invoke();
}

} // namespace Engine
