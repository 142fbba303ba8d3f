#pragma once
// InputSystem: turns queued raw events into the per-frame input state that Input reports.
//
// At the start of each frame (FramePhase::Input, before everything else reads input):
//  1. Last frame's edges end: Down/Up flags clear; touches that Ended or were Canceled free their
//     slot (phase None, keeping the last position and finger id); other touches become
//     Stationary with no delta.
//  2. Queued events apply in the order posted. A press starts a touch (Began) in the lowest free
//     slot, a move makes it Moved (a touch that began this frame stays Began), a release ends it
//     (Ended). Mouse buttons and keys set their held state and Down/Up flags.
//  3. Each finger, mouse button and key changes state at most once per frame, so every Down, Up,
//     Began and Ended is seen for exactly one frame: an event that would change one a second
//     time (a press and release posted between two frames) waits for the next frame, together
//     with every event posted after it, so their order is kept.
// Posting a touch event marks the touchscreen as present (touchSupported).
#include "engine/Input/InputEvent.h"
#include "engine/Input/Touch.h"
#include "engine/Math/Vector2.h"
#include "engine/Runtime/EngineSystem.h"

#include <array>
#include <bitset>
#include <deque>
#include <vector>

namespace Engine {

class InputSystem : public IEngineSystem {
  public:
    static constexpr int kTouchSlots = 10;
    static constexpr int kMouseButtons = 3;
    static constexpr int kKeyCount = 512;

    /// Above the engine's other systems: the input facility is created on first use, often while
    /// scene activation steps, and a later-stepped newcomer never shifts a running phase.
    /// The UI's event system (2010) comes right after it.
    int Priority() const override { return 2000; }
    void Step(FramePhase phase) override;
    void OnReset() override;

    /// Queues an event for the next frame.
    void Post(const InputEvent& event);
    void SetTouchSupported(bool supported) { _touchSupported = supported; }
    void SetMousePresent(bool present) { _mousePresent = present; }

    const std::array<Touch, kTouchSlots>& touchSlots() const { return _slots; }
    int touchCount() const;
    /// The index-th slot that holds a finger, in slot order; a None touch when out of range.
    Touch GetTouch(int index) const;
    bool touchSupported() const { return _touchSupported; }
    bool mousePresent() const { return _mousePresent; }
    Vector2 mousePosition() const { return _mousePosition; }
    Vector2 mouseScrollDelta() const { return _scroll; }
    bool GetMouseButton(int button) const { return Valid(button) && _mouseHeld[static_cast<std::size_t>(button)]; }
    bool GetMouseButtonDown(int button) const { return Valid(button) && _mouseDown[static_cast<std::size_t>(button)]; }
    bool GetMouseButtonUp(int button) const { return Valid(button) && _mouseUp[static_cast<std::size_t>(button)]; }
    bool GetKey(KeyCode key) const { return Bit(_keysHeld, key); }
    bool GetKeyDown(KeyCode key) const { return Bit(_keysDown, key); }
    bool GetKeyUp(KeyCode key) const { return Bit(_keysUp, key); }
    bool anyKey() const;
    bool anyKeyDown() const;

  private:
    static bool Valid(int button) { return button >= 0 && button < kMouseButtons; }
    static bool Bit(const std::bitset<kKeyCount>& bits, KeyCode key);

    void BeginFrame();
    /// False when the event must wait for the next frame.
    bool Apply(const InputEvent& event);
    bool ApplyTouch(const InputEvent& event);
    bool ApplyMouse(const InputEvent& event);
    bool ApplyKey(const InputEvent& event);
    Touch* FindTouch(int fingerId);

    std::deque<InputEvent> _queue;
    std::array<Touch, kTouchSlots> _slots{};
    std::vector<int> _fingersChanged;
    bool _touchSupported = false;
    bool _mousePresent = true;
    Vector2 _mousePosition;
    Vector2 _scroll;
    std::array<bool, kMouseButtons> _mouseHeld{};
    std::array<bool, kMouseButtons> _mouseDown{};
    std::array<bool, kMouseButtons> _mouseUp{};
    std::bitset<kKeyCount> _keysHeld;
    std::bitset<kKeyCount> _keysDown;
    std::bitset<kKeyCount> _keysUp;
};

} // namespace Engine
