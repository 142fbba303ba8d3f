#pragma once
// The screen (the window, on the desktop): its size in pixels, set by the front end or the
// headless driver, and the sleep time-out the game asks for. It belongs to the window rather
// than to the runtime, so a runtime reset leaves it alone.
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"

namespace Engine {

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
  public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int width();
    static int height();
    /// Sizes below one pixel are taken as one.
    static void SetResolution(int width, int height);
    static Vector2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    /// The whole screen in pixels.
    static Rect safeArea() { return Rect(Vector2::zero(), size()); }
    /// Dots per inch of the display (96 until the front end tells otherwise).
    static float dpi();
    static void SetDpi(float dpi);
    /// Seconds of inactivity before the display sleeps, or a SleepTimeout value.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
    /// Back to 540 x 960, 96 dpi, the system's sleep setting.
    static void ResetToDefaults();
};

} // namespace Engine
