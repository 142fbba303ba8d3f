/*
 * Keeps the screen's size, density and sleep time-out in one function-local static that the
 * accessors read and write, so a value persists until it is set again or reset.
 */
#include "engine/Rendering/Screen.h"

namespace Engine {

namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = 96.0f;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}
} // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}

void Screen::SetResolution(int width, int height) {
    State().width = width < 1 ? 1 : width;
    State().height = height < 1 ? 1 : height;
}

float Screen::dpi() {
    return State().dpi;
}
void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}
int Screen::sleepTimeout() {
    return State().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
}
void Screen::ResetToDefaults() {
    // A fresh ScreenState brings back the member initialisers, so a field added with a default is
    // reset here too.
    State() = ScreenState{};
}

} // namespace Engine
