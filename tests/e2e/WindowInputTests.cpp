// The front end's side of input and of the window's notifications, in this process on SDL's
// dummy video driver (no display needed): SDL's events, in window coordinates from the top
// left, must reach the engine in screen pixels from the bottom left.
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL.h>

#include "engine/Backends/Sdl/FrontEnd.h"
#include "engine/Backends/Sdl/InputBridge.h"
#include "engine/Input/Input.h"
#include "engine/Platform/Application.h"
#include "engine/Rendering/Screen.h"

namespace {

using Engine::Sdl::FrontEnd;

// Each test opens a real front end, puts events on SDL's queue or changes an engine setting, and
// calls Frame to carry that across; it then reads the result from the static Input, Application
// and Screen state or from SDL. TearDown closes the front end before it resets the static state,
// which the tests of one process share. The key test at the end needs no window and calls the
// bridge's mapping directly.
class WindowInput : public ::testing::Test {
  protected:
    void SetUp() override {
        // Only for opening: child processes of later tests must not inherit the dummy driver.
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        frontEnd = FrontEnd::Open({}, error);
        ::unsetenv("SDL_VIDEODRIVER");
        if (!frontEnd) {
            GTEST_SKIP() << "SDL's dummy video driver is not available: " << error;
        }
    }
    void TearDown() override {
        frontEnd.reset();
        Engine::Application::ResetState();
        Engine::Screen::ResetToDefaults();
    }

    // Coordinates are SDL's, from the top left. The state field follows from the type so that the
    // two agree, and SDL_PushEvent copies the event, so a local one is enough.
    static void PushMouseButton(Uint32 type, Uint32 which, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    static void PushWindowEvent(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&event);
    }

    std::unique_ptr<FrontEnd> frontEnd;
};

TEST_F(WindowInput, MouseClickArrivesInPixelsFromTheBottomLeft) {
    // A frame without input comes first, to check the screen size that the flipped y below depends
    // on: 960 - 1 - 50 = 909.
    ASSERT_TRUE(frontEnd->Frame());
    EXPECT_EQ(Engine::Screen::width(), 540);
    EXPECT_EQ(Engine::Screen::height(), 960);

    PushMouseButton(SDL_MOUSEBUTTONDOWN, 0, 100, 50);
    ASSERT_TRUE(frontEnd->Frame());
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
    // Row 50 from the top of 960 is the pixel starting 909 from the bottom.
    EXPECT_EQ(Engine::Input::mousePosition(), Engine::Vector3(100.0f, 909.0f, 0.0f));

    PushMouseButton(SDL_MOUSEBUTTONUP, 0, 100, 50);
    ASSERT_TRUE(frontEnd->Frame());
    EXPECT_TRUE(Engine::Input::GetMouseButtonUp(0));
}

TEST_F(WindowInput, MouseEventsMadeUpFromTouchesAreLeftOut) {
    // The same press as in the click test except for the mouse id, so only that id can explain why
    // it is ignored.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 100, 50);
    ASSERT_TRUE(frontEnd->Frame());
    EXPECT_FALSE(Engine::Input::GetMouseButton(0));
}

TEST_F(WindowInput, FocusAndMinimisingReachTheApplication) {
    // Both events are handled in one frame, and each sets its own flag: focus clears isFocused,
    // minimising sets isPaused.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(frontEnd->Frame());
    EXPECT_FALSE(Engine::Application::isFocused());
    EXPECT_TRUE(Engine::Application::isPaused());

    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(frontEnd->Frame());
    EXPECT_TRUE(Engine::Application::isFocused());
    EXPECT_FALSE(Engine::Application::isPaused());
}

TEST_F(WindowInput, ClosingTheWindowEndsTheRunAndRaisesQuittingOnce) {
    int quitting = 0;
    Engine::Application::quitting.Add([&quitting] { ++quitting; });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(frontEnd->Frame());
    // A further frame must still report the end, without raising quitting again.
    EXPECT_FALSE(frontEnd->Frame());
    // Closed here rather than in TearDown, so that a second raise on closing would be counted
    // while the captured counter still exists.
    frontEnd.reset();
    EXPECT_EQ(quitting, 1);
}

TEST_F(WindowInput, NeverSleepKeepsTheScreenAwakeUntilTheGameLetsItGo) {
    Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
    ASSERT_TRUE(frontEnd->Frame());
    // SDL states it the other way round: the screen is kept awake when the screen saver is
    // disabled. The setting is checked after a frame has run.
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);
    Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::SystemSetting);
    ASSERT_TRUE(frontEnd->Frame());
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);
}

TEST(WindowKeys, SdlKeysMapToTheEngineKeys) {
    using Engine::KeyCode;
    using Engine::Sdl::InputBridge;
    // Samples from each group of keys, with both ends of the letters and function keys; Caps Lock
    // stands for keys without a counterpart, which must give None.
    const struct {
        SDL_Keycode sdl;
        KeyCode engine;
    } cases[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_CAPSLOCK, KeyCode::None},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(InputBridge::ToKeyCode(entry.sdl), entry.engine) << SDL_GetKeyName(entry.sdl);
    }
}

} // namespace
