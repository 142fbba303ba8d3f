#pragma once
// InputScript: scripted input for headless runs and tests. Events are scheduled by frame number
// (the number of the frame about to run, as HeadlessDriver::SetBeforeFrame passes it; the first
// frame is 1) and posted just before that frame, so a tap at frame N is seen as Began in frame N
// and as Ended `holdFrames` frames later. Copies of a script share one schedule.
#include "engine/Input/InputEvent.h"
#include "engine/Math/Vector2.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Engine {

class HeadlessDriver;

class InputScript {
  public:
    InputScript();

    /// A finger down at `frame` and up `holdFrames` (at least 1) later, without moving.
    InputScript& TapAt(std::int64_t frame, Vector2 position, int fingerId = 0, int holdFrames = 1);
    /// A finger down at `from` on `frame`, moving in even steps to `to` over `frames` frames,
    /// released there on the frame after.
    InputScript& DragAt(std::int64_t frame, Vector2 from, Vector2 to, int frames, int fingerId = 0);
    /// A mouse button down at `frame` and up `holdFrames` (at least 1) later.
    InputScript& MouseClickAt(std::int64_t frame, Vector2 position, int button = 0, int holdFrames = 1);
    InputScript& MouseMoveAt(std::int64_t frame, Vector2 position);
    /// A key down at `frame` and up `holdFrames` (at least 1) later.
    InputScript& KeyPress(std::int64_t frame, KeyCode key, int holdFrames = 1);
    /// Any raw event.
    InputScript& At(std::int64_t frame, const InputEvent& event);

    /// Posts the events scheduled for `frame`, in the order they were scheduled.
    void PostDue(std::int64_t frame) const;
    /// Makes the driver post the due events before each frame (replaces its before-frame hook).
    void Attach(HeadlessDriver& driver) const;
    /// The last frame with an event; 0 for an empty script.
    std::int64_t lastFrame() const;

  private:
    std::shared_ptr<std::multimap<std::int64_t, InputEvent>> _events;
};

} // namespace Engine
