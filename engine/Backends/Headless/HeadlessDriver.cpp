/*
 * Advances the shared Runtime by a fixed delta per frame, calling the hook before each one. The
 * constructor and destructor both reset that Runtime, so state does not carry over between
 * drivers; RunUntil and RunForSeconds are loops over Step.
 */
#include "engine/Backends/Headless/HeadlessDriver.h"

#include "engine/Math/Random.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Time/Time.h"

namespace Engine {

HeadlessDriver::HeadlessDriver(HeadlessOptions options) : _options(std::move(options)) {
    Runtime::Instance().Reset();
    Log::SetConsoleEnabled(_options.consoleLog);
    Log::AddSink(_capture);
    Random::InitState(_options.seed);
    if (!_options.sceneName.empty()) {
        _scene = Runtime::Instance().Scenes().CreateScene(_options.sceneName);
    }
}

HeadlessDriver::~HeadlessDriver() {
    // Reset comes before the sink is removed, so anything logged during the reset is still
    // captured.
    Runtime::Instance().Reset();
    Log::RemoveSink(_capture);
    Log::SetConsoleEnabled(true);
}

void HeadlessDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (_beforeFrame) {
            _beforeFrame(Time::frameCount() + 1);
        }
        Runtime::Instance().Frame(_options.frameDelta);
    }
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // A frame runs before the first check, so a condition that already holds still costs one
        // frame.
        Step();
        if (condition()) {
            return true;
        }
    }
    return false;
}

void HeadlessDriver::RunForSeconds(double seconds, int maxFrames) {
    // The small margin absorbs rounding in the summed frame times, which could otherwise fall just
    // short of the end and cost an extra frame.
    const double end = Time::timeAsDouble() + seconds - 1e-9;
    for (int i = 0; i < maxFrames && Time::timeAsDouble() < end; ++i) {
        Step();
    }
}

std::int64_t HeadlessDriver::Frames() const { return Time::frameCount(); }

} // namespace Engine
