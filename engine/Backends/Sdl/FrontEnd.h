#pragma once
// The desktop front end: drives the runtime from the wall clock in an SDL2 window, feeds it the
// window's mouse, touch, keyboard and application events, and draws the world and the UI from
// the engine's drawing data after every frame.
//
// One frame: window events are turned into raw input events and application notifications;
// the engine's screen learns the drawable size; the runtime runs one frame of the real time
// since the last one (the runtime caps scaled time itself); the picture is drawn and shown;
// then the front end sleeps out what is left of the display's frame (or of
// Application::targetFrameRate when the game set one), for drivers whose vsync does not wait.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Backends/Sdl/Window.h"
#include "engine/Scenes/Scene.h"

namespace Engine::Sdl {

class FramePainter;
class InputBridge;

struct FrontEndOptions {
    WindowOptions window;
    std::int32_t seed = 1;
    /// Name of the empty scene made active at start; empty for none.
    std::string sceneName = "Main";
};

class FrontEnd {
  public:
    /// Resets the runtime, seeds the shared random source and opens the window; nullptr (with
    /// the reason in `error`) when no display can be opened, leaving the runtime untouched.
    static std::unique_ptr<FrontEnd> Open(const FrontEndOptions& options, std::string& error);
    /// Raises the quitting notification (once), resets the runtime and closes the window.
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    /// Runs one frame; false once the window was closed or the game asked to quit.
    bool Frame();
    /// Called before each frame with the number of the frame about to run (scripted input).
    void SetBeforeFrame(std::function<void(std::int64_t)> hook) { _beforeFrame = std::move(hook); }
    /// Draws the current state again and saves that picture as PNG; false (logged) on failure.
    bool SaveScreenshot(const std::string& path);

    std::int64_t Frames() const;
    Scene MainScene() const { return _scene; }
    Window& window() { return *_window; }

  private:
    explicit FrontEnd(std::unique_ptr<Window> window);
    void ApplyScreenState();
    void Draw();
    void Pace();
    double NextFrameDelta();

    std::unique_ptr<Window> _window;
    std::unique_ptr<FramePainter> _painter;
    std::unique_ptr<InputBridge> _input;
    std::function<void(std::int64_t)> _beforeFrame;
    Scene _scene;
    std::chrono::steady_clock::time_point _lastFrameStart;
    bool _firstFrame = true;
    bool _closed = false;
    bool _screenSaverDisabled = false;
};

} // namespace Engine::Sdl
