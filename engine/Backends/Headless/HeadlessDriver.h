#pragma once
// Drives the runtime without a window: fixed frame delta, fixed seed, scripted input, captured
// log. Every test and simulation goes through it, so two runs with the same seed and script
// do exactly the same thing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Platform/Log.h"
#include "engine/Scenes/Scene.h"

namespace Engine {

struct HeadlessOptions {
    double frameDelta = 1.0 / 60.0;
    std::int32_t seed = 1;
    /// Name of the empty scene made active at start; empty for none.
    std::string sceneName = "Main";
    /// Echo the log to the console (tests keep it quiet).
    bool consoleLog = false;
};

class HeadlessDriver {
public:
    explicit HeadlessDriver(HeadlessOptions options = {});
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    /// Runs `frames` frames.
    void Step(int frames = 1);
    /// Runs frames until the condition holds (checked after each frame) or `maxFrames` ran;
    /// true when it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);
    /// Runs frames until `seconds` of scaled game time have passed (or maxFrames).
    void RunForSeconds(double seconds, int maxFrames = 1'000'000);

    /// Called before each frame with the number of the frame about to run (scripted input).
    void SetBeforeFrame(std::function<void(std::int64_t)> hook) { _beforeFrame = std::move(hook); }

    std::int64_t Frames() const;
    double FrameDelta() const { return _options.frameDelta; }
    Scene MainScene() const { return _scene; }
    const CaptureLogSink& LogCapture() const { return *_capture; }
    CaptureLogSink& LogCapture() { return *_capture; }

private:
    HeadlessOptions _options;
    std::shared_ptr<CaptureLogSink> _capture = std::make_shared<CaptureLogSink>();
    std::function<void(std::int64_t)> _beforeFrame;
    Scene _scene;
};

} // namespace Engine
