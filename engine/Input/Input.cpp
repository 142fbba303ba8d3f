/*
 * Static front for the Runtime's InputSystem: each call looks the system up and forwards to it, so
 * no input state is kept here. Post queues an event, and the touch, button and key state changes
 * when an input phase applies it.
 */
#include "engine/Input/Input.h"

#include "engine/Runtime/Runtime.h"

namespace Engine {

namespace {
InputSystem& System() {
    return Runtime::Instance().System<InputSystem>();
}
} // namespace

int Input::touchCount() {
    return System().touchCount();
}
Touch Input::GetTouch(int index) {
    return System().GetTouch(index);
}
// This is a reference to the system's own array, so its contents change with later frames;
// GetTouch returns a copy.
const std::array<Touch, InputSystem::kTouchSlots>& Input::touchSlots() {
    return System().touchSlots();
}
bool Input::touchSupported() {
    return System().touchSupported();
}
bool Input::mousePresent() {
    return System().mousePresent();
}
Vector3 Input::mousePosition() {
    return Vector3(System().mousePosition());
}
Vector2 Input::mouseScrollDelta() {
    return System().mouseScrollDelta();
}
bool Input::GetMouseButton(int button) {
    return System().GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return System().GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return System().GetMouseButtonUp(button);
}
bool Input::GetKey(KeyCode key) {
    return System().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return System().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return System().GetKeyUp(key);
}
bool Input::anyKey() {
    return System().anyKey();
}
bool Input::anyKeyDown() {
    return System().anyKeyDown();
}
void Input::Post(const InputEvent& event) {
    System().Post(event);
}

} // namespace Engine
