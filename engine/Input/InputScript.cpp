/*
 * Builds a schedule of input events keyed by frame number and posts the due ones to Input just
 * before each frame. The gesture helpers all go through At, turning one gesture into a press,
 * optional moves and a release. Attach hooks PostDue into a headless driver.
 */
#include "engine/Input/InputScript.h"

#include "engine/Backends/Headless/HeadlessDriver.h"
#include "engine/Input/Input.h"

namespace Engine {

namespace {
// Keeps a release at least one frame after its press: holdFrames 0 at frame 5 releases at frame 6.
// In DragAt it also rules out a division by zero.
int AtLeastOne(int frames) {
    return frames < 1 ? 1 : frames;
}
} // namespace

InputScript::InputScript() : _events(std::make_shared<std::multimap<std::int64_t, InputEvent>>()) {}

InputScript& InputScript::At(std::int64_t frame, const InputEvent& event) {
    _events->emplace(frame, event);
    return *this;
}

InputScript& InputScript::TapAt(std::int64_t frame, Vector2 position, int fingerId, int holdFrames) {
    At(frame, InputEvent::Touch(InputEvent::Kind::TouchPress, fingerId, position));
    return At(frame + AtLeastOne(holdFrames), InputEvent::Touch(InputEvent::Kind::TouchRelease, fingerId, position));
}

InputScript& InputScript::DragAt(std::int64_t frame, Vector2 from, Vector2 to, int frames, int fingerId) {
    const int steps = AtLeastOne(frames);
    At(frame, InputEvent::Touch(InputEvent::Kind::TouchPress, fingerId, from));
    // A drag at frame 10 from x 0 to x 100 over 4 frames moves to 25, 50, 75 and 100 in frames 11
    // to 14 and releases in frame 15.
    for (int i = 1; i <= steps; ++i) {
        const Vector2 point = Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        At(frame + i, InputEvent::Touch(InputEvent::Kind::TouchMove, fingerId, point));
    }
    return At(frame + steps + 1, InputEvent::Touch(InputEvent::Kind::TouchRelease, fingerId, to));
}

InputScript& InputScript::MouseClickAt(std::int64_t frame, Vector2 position, int button, int holdFrames) {
    At(frame, InputEvent::Mouse(InputEvent::Kind::MousePress, button, position));
    return At(frame + AtLeastOne(holdFrames), InputEvent::Mouse(InputEvent::Kind::MouseRelease, button, position));
}

InputScript& InputScript::MouseMoveAt(std::int64_t frame, Vector2 position) {
    return At(frame, InputEvent::Mouse(InputEvent::Kind::MouseMove, 0, position));
}

InputScript& InputScript::KeyPress(std::int64_t frame, KeyCode key, int holdFrames) {
    At(frame, InputEvent::Key(InputEvent::Kind::KeyPress, key));
    return At(frame + AtLeastOne(holdFrames), InputEvent::Key(InputEvent::Kind::KeyRelease, key));
}

void InputScript::PostDue(std::int64_t frame) const {
    // Nothing is erased, so a second call for the same frame posts its events again.
    const auto [begin, end] = _events->equal_range(frame);
    for (auto it = begin; it != end; ++it) {
        Input::Post(it->second);
    }
}

void InputScript::Attach(HeadlessDriver& driver) const {
    // The captured copy shares the schedule, so the hook can outlive this object and still posts
    // events added after Attach.
    driver.SetBeforeFrame([script = *this](std::int64_t frame) { script.PostDue(frame); });
}

std::int64_t InputScript::lastFrame() const {
    return _events->empty() ? 0 : _events->rbegin()->first;
}

} // namespace Engine
