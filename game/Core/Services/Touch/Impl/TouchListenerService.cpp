/*
 * Turns raw input into TouchData records and hands them to the subscribed handlers. While enabled,
 * Update runs the touch pass and then the mouse pass, and HasTouchSlots lets at most one of them
 * report. Both passes send their records through Dispatch, which raises the general event before
 * the phase event. The mouse pass also carries the button state from one frame to the next.
 */
#include "Core/Services/Touch/Impl/TouchListenerService.h"

#include "engine/Input/Input.h"
#include "engine/Time/Time.h"

namespace Core::Services::Touch::Impl {

namespace {

constexpr int kLeftMouseButton = 0;
constexpr int kMouseFingerId = 0;

// A device that claims touch support but has no slots counts as having no touchscreen, so the
// mouse is still read.
bool HasTouchSlots() { return Engine::Input::touchSupported() && !Engine::Input::touchSlots().empty(); }

} // namespace

void TouchListenerService::Update() {
    if (!_isEnabled) {
        return;
    }
    ProcessTouches();
    ProcessMouse();
}

void TouchListenerService::OnDestroy() {
    _touchDetected.Clear();
    _touchBegan.Clear();
    _touchMoved.Clear();
    _touchEnded.Clear();
}

void TouchListenerService::ProcessTouches() {
    if (!HasTouchSlots()) {
        return;
    }
    // A copy: a handler may post input, and the slots are the input system's own array.
    const auto slots = Engine::Input::touchSlots();
    for (const Engine::Touch& slot : slots) {
        // The phase is converted first, so that no record carries None.
        Dispatch(TouchData(slot.position, ToTouchPhase(slot.phase), Engine::Time::time(), slot.fingerId));
    }
}

void TouchListenerService::ProcessMouse() {
    if (!Engine::Input::mousePresent() || HasTouchSlots()) {
        return;
    }
    const Engine::Vector3 mouse = Engine::Input::mousePosition();
    const Engine::Vector2 position(mouse.x, mouse.y);
    const bool held = Engine::Input::GetMouseButton(kLeftMouseButton);
    // The press is tested first because the button may also read as held in that frame; the
    // else-if chain gives at most one record per frame.
    if (Engine::Input::GetMouseButtonDown(kLeftMouseButton)) {
        Dispatch(TouchData(position, Engine::TouchPhase::Began, Engine::Time::time(), kMouseFingerId));
    } else if (held && _previousMouseButtonState) {
        Dispatch(TouchData(position, Engine::TouchPhase::Moved, Engine::Time::time(), kMouseFingerId));
    } else if (Engine::Input::GetMouseButtonUp(kLeftMouseButton)) {
        Dispatch(TouchData(position, Engine::TouchPhase::Ended, Engine::Time::time(), kMouseFingerId));
    }
    // Stored after the tests above, which need the state of the previous frame.
    _previousMouseButtonState = held;
}

void TouchListenerService::Dispatch(const TouchData& touch) {
    _touchDetected.Invoke(touch);
    switch (touch.Phase()) {
    case Engine::TouchPhase::Began:
        _touchBegan.Invoke(touch);
        break;
    case Engine::TouchPhase::Moved:
    case Engine::TouchPhase::Stationary:
        _touchMoved.Invoke(touch);
        break;
    // Takes Ended and Canceled; None cannot arrive, since ToTouchPhase has replaced it and the
    // mouse pass uses fixed phases.
    default:
        _touchEnded.Invoke(touch);
        break;
    }
}

// A slot without a finger (None) is reported as Ended.
Engine::TouchPhase TouchListenerService::ToTouchPhase(Engine::TouchPhase slotPhase) {
    switch (slotPhase) {
    case Engine::TouchPhase::Began:
    case Engine::TouchPhase::Moved:
    case Engine::TouchPhase::Stationary:
    case Engine::TouchPhase::Canceled:
        return slotPhase;
    default:
        return Engine::TouchPhase::Ended;
    }
}

} // namespace Core::Services::Touch::Impl
