/*
 * Turns queued raw events into per-frame touch, mouse and key state. Step, in the input phase,
 * first clears what lasts one frame, then applies events in order until one is refused. That event
 * and all behind it wait for the next frame, so a press and release posted together are seen in
 * two successive frames rather than lost. Queries read the resulting state and change nothing.
 */
#include "engine/Input/InputSystem.h"

#include <algorithm>

namespace Engine {

void InputSystem::Step(FramePhase phase) {
    if (phase != FramePhase::Input) {
        return;
    }
    BeginFrame();
    // A refused event stays at the front. BeginFrame clears the marks that caused the refusal, so
    // the next Step accepts it and the queue cannot stall.
    while (!_queue.empty() && Apply(_queue.front())) {
        _queue.pop_front();
    }
}

void InputSystem::OnReset() {
    _queue.clear();
    _slots = {};
    _fingersChanged.clear();
    _touchSupported = false;
    _mousePresent = true;
    _mousePosition = _scroll = Vector2::zero();
    _mouseHeld = _mouseDown = _mouseUp = {};
    _keysHeld.reset();
    _keysDown.reset();
    _keysUp.reset();
}

void InputSystem::Post(const InputEvent& event) {
    const bool touch = event.kind == InputEvent::Kind::TouchPress || event.kind == InputEvent::Kind::TouchMove ||
                       event.kind == InputEvent::Kind::TouchRelease || event.kind == InputEvent::Kind::TouchCancel;
    // Set when the event is posted, not when it is applied, so touchSupported can turn true before
    // the touch is visible.
    if (touch) {
        _touchSupported = true;
    }
    _queue.push_back(event);
}

void InputSystem::BeginFrame() {
    for (Touch& touch : _slots) {
        touch.deltaPosition = Vector2::zero();
        // An ended touch is readable for one frame and then frees its slot; a held finger without
        // events reads Stationary.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            touch.phase = TouchPhase::None;
        } else if (touch.phase != TouchPhase::None) {
            touch.phase = TouchPhase::Stationary;
        }
    }
    _fingersChanged.clear();
    _mouseDown.fill(false);
    _mouseUp.fill(false);
    _keysDown.reset();
    _keysUp.reset();
    _scroll = Vector2::zero();
}

bool InputSystem::Apply(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::TouchPress:
    case InputEvent::Kind::TouchMove:
    case InputEvent::Kind::TouchRelease:
    case InputEvent::Kind::TouchCancel:
        return ApplyTouch(event);
    case InputEvent::Kind::MouseMove:
    case InputEvent::Kind::MousePress:
    case InputEvent::Kind::MouseRelease:
    case InputEvent::Kind::MouseScroll:
        return ApplyMouse(event);
    case InputEvent::Kind::KeyPress:
    case InputEvent::Kind::KeyRelease:
        return ApplyKey(event);
    }
    return true;
}

Touch* InputSystem::FindTouch(int fingerId) {
    for (Touch& touch : _slots) {
        // Ended and Canceled touches do not match, so a later release of that finger id finds
        // nothing to end.
        const bool down = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved ||
                          touch.phase == TouchPhase::Stationary;
        if (down && touch.fingerId == fingerId) {
            return &touch;
        }
    }
    return nullptr;
}

bool InputSystem::ApplyTouch(const InputEvent& event) {
    const bool changedThisFrame =
        std::find(_fingersChanged.begin(), _fingersChanged.end(), event.id) != _fingersChanged.end();
    Touch* touch = FindTouch(event.id);
    // Moves never wait, and a press of a finger already down counts as a move. A move of a finger
    // that is not down is consumed without effect.
    if (event.kind == InputEvent::Kind::TouchMove || (event.kind == InputEvent::Kind::TouchPress && touch)) {
        if (touch && touch->position != event.position) {
            // Several moves in one frame add up: x going from 10 to 15 to 22 gives a delta of 12.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            // Began outranks Moved, so a finger that lands and moves in one frame is still
            // reported as new.
            touch->phase = touch->phase == TouchPhase::Began ? TouchPhase::Began : TouchPhase::Moved;
        }
        return true;
    }
    // A finger gets one press, release or cancel per frame: a tap posted whole shows Began now and
    // Ended in the next frame.
    if (changedThisFrame) {
        return false;
    }
    if (event.kind == InputEvent::Kind::TouchPress) {
        auto free =
            std::find_if(_slots.begin(), _slots.end(), [](const Touch& t) { return t.phase == TouchPhase::None; });
        // A touch that ended in this frame still occupies its slot until the next BeginFrame.
        if (free == _slots.end()) {
            return true; // every slot is held: the extra finger is not tracked
        }
        *free = Touch{event.id, event.position, Vector2::zero(), event.position, TouchPhase::Began, 1};
        _fingersChanged.push_back(event.id);
        return true;
    }
    if (!touch) {
        return true; // a release of a finger that is not down
    }
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.kind == InputEvent::Kind::TouchCancel ? TouchPhase::Canceled : TouchPhase::Ended;
    _fingersChanged.push_back(event.id);
    return true;
}

bool InputSystem::ApplyMouse(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::MouseScroll) {
        _scroll += event.position;
        return true;
    }
    if (event.kind == InputEvent::Kind::MouseMove) {
        _mousePosition = event.position;
        return true;
    }
    if (!Valid(event.id)) {
        return true;
    }
    const auto button = static_cast<std::size_t>(event.id);
    const bool press = event.kind == InputEvent::Kind::MousePress;
    // A repeated press gives no second down edge but still moves the pointer.
    if (_mouseHeld[button] == press) {
        _mousePosition = event.position;
        return true; // already in that state
    }
    // The button already changed in this frame, so the opposite edge waits: a click posted whole
    // gives down, then up a frame later.
    if (_mouseDown[button] || _mouseUp[button]) {
        return false;
    }
    _mousePosition = event.position;
    _mouseHeld[button] = press;
    (press ? _mouseDown : _mouseUp)[button] = true;
    return true;
}

bool InputSystem::ApplyKey(const InputEvent& event) {
    const auto code = static_cast<std::size_t>(event.key);
    // Consumed rather than refused, so a code outside the bitset cannot block the queue;
    // bitset::test would throw for it.
    if (code == 0 || code >= static_cast<std::size_t>(kKeyCount)) {
        return true;
    }
    const bool press = event.kind == InputEvent::Kind::KeyPress;
    if (_keysHeld.test(code) == press) {
        return true;
    }
    if (_keysDown.test(code) || _keysUp.test(code)) {
        return false;
    }
    _keysHeld.set(code, press);
    (press ? _keysDown : _keysUp).set(code);
    return true;
}

int InputSystem::touchCount() const {
    return static_cast<int>(
        std::count_if(_slots.begin(), _slots.end(), [](const Touch& t) { return t.phase != TouchPhase::None; }));
}

Touch InputSystem::GetTouch(int index) const {
    int seen = 0;
    for (const Touch& touch : _slots) {
        if (touch.phase == TouchPhase::None) {
            continue;
        }
        // The index counts slots in use: with slots 0 and 2 taken, index 1 gives slot 2. A
        // negative index matches nothing.
        if (seen++ == index) {
            return touch;
        }
    }
    return Touch{};
}

bool InputSystem::Bit(const std::bitset<kKeyCount>& bits, KeyCode key) {
    const auto code = static_cast<std::size_t>(key);
    return code < static_cast<std::size_t>(kKeyCount) && bits.test(code);
}

bool InputSystem::anyKey() const {
    return _keysHeld.any() || std::find(_mouseHeld.begin(), _mouseHeld.end(), true) != _mouseHeld.end();
}

bool InputSystem::anyKeyDown() const {
    return _keysDown.any() || std::find(_mouseDown.begin(), _mouseDown.end(), true) != _mouseDown.end();
}

} // namespace Engine
