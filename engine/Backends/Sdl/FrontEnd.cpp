/*
 * Runs the engine in a window, one frame per call. Open creates the window, resets the runtime and
 * prepares the scene. Frame then pumps input, runs the caller's hook, updates the screen state,
 * advances the runtime, draws, presents and paces. NextFrameDelta records when the frame started
 * and Pace measures from that moment, so the delta must be taken first.
 */
#include "engine/Backends/Sdl/FrontEnd.h"

#include <thread>

#include <SDL.h>

#include "engine/Backends/Sdl/FramePainter.h"
#include "engine/Backends/Sdl/InputBridge.h"
#include "engine/Math/Random.h"
#include "engine/Platform/Application.h"
#include "engine/Rendering/Screen.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Time/Time.h"

namespace Engine::Sdl {

namespace {

// Seconds of one frame at the pace the game or the display asks for.
double FramePeriod(const Window& window) {
    // A positive target from the game wins over the display's rate: 50 gives 0.02 seconds.
    const int target = Application::targetFrameRate();
    return 1.0 / static_cast<double>(target > 0 ? target : window.RefreshRate());
}

} // namespace

std::unique_ptr<FrontEnd> FrontEnd::Open(const FrontEndOptions& options, std::string& error) {
    auto window = Window::Open(options.window, error);
    if (!window) {
        return nullptr;
    }
    Runtime::Instance().Reset();
    Random::InitState(options.seed);
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<FrontEnd> frontEnd(new FrontEnd(std::move(window)));
    if (!options.sceneName.empty()) {
        frontEnd->_scene = Runtime::Instance().Scenes().CreateScene(options.sceneName);
    }
    // Sets the screen size now, so code that runs before the first frame already sees the drawable
    // size.
    frontEnd->ApplyScreenState();
    return frontEnd;
}

// The painter and the input bridge use the _window member because the parameter has been moved
// from. The window is declared first, so it is built before them and destroyed after them.
FrontEnd::FrontEnd(std::unique_ptr<Window> window)
    : _window(std::move(window)), _painter(std::make_unique<FramePainter>(_window->renderer())),
      _input(std::make_unique<InputBridge>(*_window)) {}

// This body runs before the members are destroyed, so the window still exists during the
// notification and the reset.
FrontEnd::~FrontEnd() {
    Application::NotifyQuitting();
    Runtime::Instance().Reset();
    if (_screenSaverDisabled) {
        SDL_EnableScreenSaver();
    }
}

std::int64_t FrontEnd::Frames() const {
    return Time::frameCount();
}

bool FrontEnd::Frame() {
    // Closing is final: later calls return false without reading events.
    if (_closed || !_input->Pump()) {
        _closed = true;
        return false;
    }
    if (_beforeFrame) {
        // The runtime has not counted this frame yet, so after 10 frames the hook receives 11.
        // Input it posts follows the window's events and precedes the runtime's frame.
        _beforeFrame(Time::frameCount() + 1);
    }
    ApplyScreenState();
    Runtime::Instance().Frame(NextFrameDelta());
    Draw();
    SDL_RenderPresent(_window->renderer());
    _painter->EndFrame();
    Pace();
    // A quit requested during this frame takes effect after its picture was shown.
    return !Application::IsQuitRequested();
}

bool FrontEnd::SaveScreenshot(const std::string& path) {
    // SDL does not keep the back buffer's contents after a present, so the picture is drawn again
    // and read before the next one.
    Draw();
    const bool saved = _window->SavePicture(path);
    SDL_RenderPresent(_window->renderer());
    return saved;
}

void FrontEnd::ApplyScreenState() {
    const Vector2 size = _window->DrawableSize();
    Screen::SetResolution(static_cast<int>(size.x), static_cast<int>(size.y));
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(_window->sdlWindow());
    // When the display or its density is unknown, the engine keeps the value it had.
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) {
        Screen::SetDpi(dpi);
    }
    const bool keepAwake = Screen::sleepTimeout() == SleepTimeout::NeverSleep;
    // This runs every frame, so SDL is called only when the wish changes.
    if (keepAwake != _screenSaverDisabled) {
        keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        _screenSaverDisabled = keepAwake;
    }
}

void FrontEnd::Draw() {
    _painter->Paint(_window->DrawableSize());
}

double FrontEnd::NextFrameDelta() {
    // A steady clock does not jump when the system time is changed. The first frame has no earlier
    // start to measure from and takes one nominal period.
    const auto now = std::chrono::steady_clock::now();
    const double delta =
        _firstFrame ? FramePeriod(*_window) : std::chrono::duration<double>(now - _lastFrameStart).count();
    _firstFrame = false;
    _lastFrameStart = now;
    return delta;
}

void FrontEnd::Pace() {
    // Presenting with vsync should already have taken the display's frame; some drivers claim
    // vsync and return at once, so the front end still sleeps out what is left of the frame,
    // with a margin where vsync was granted so that a real wait is never doubled.
    const bool vsyncFramesTheLoop = _window->PresentWaits() && Application::targetFrameRate() <= 0;
    // At 60 Hz the frame is 16.7 ms; with vsync in charge the sleep aims for 15 ms and leaves the
    // rest to the present. The due time counts from the frame's start, so time spent working is
    // included, and a late frame does not sleep.
    const double period = FramePeriod(*_window) * (vsyncFramesTheLoop ? 0.9 : 1.0);
    const auto due = _lastFrameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                           std::chrono::duration<double>(period));
    std::this_thread::sleep_until(due);
}

} // namespace Engine::Sdl
