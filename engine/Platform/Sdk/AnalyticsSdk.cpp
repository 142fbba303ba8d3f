/*
 * Turns custom events into single JSON lines for SdkEventLog, depending on settings and a ready
 * flag held in a runtime-owned system. Initialize has to succeed before LogEvent writes anything.
 * A runtime reset puts both back to their defaults, so Initialize is needed again afterwards.
 */
#include "engine/Platform/Sdk/AnalyticsSdk.h"

#include <stdexcept>

#include "engine/Platform/Log.h"
#include "engine/Platform/Sdk/SdkEventLog.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Storage/JsonWriter.h"

namespace Engine {

namespace {

/// The SDK's state, owned by the runtime so that a reset starts it afresh.
class AnalyticsSdkState final : public IEngineSystem {
public:
    AnalyticsSdk::Settings settings;
    bool ready = false;

    void Step(FramePhase /*phase*/) override {}
    void OnReset() override {
        settings = {};
        ready = false;
    }
};

AnalyticsSdkState& State() { return Runtime::Instance().System<AnalyticsSdkState>(); }

} // namespace

void AnalyticsSdk::Configure(const Settings& settings) { State().settings = settings; }

void AnalyticsSdk::Initialize() {
    auto& state = State();
    // Tested before ready is set, so a failed first call leaves the SDK not ready and writes no
    // event.
    if (state.settings.failInitialize) {
        throw std::runtime_error("The analytics SDK could not be initialised.");
    }
    state.ready = true;
    SdkEventLog::Write(R"({"sdk":"analytics","event":"initialize"})");
}

bool AnalyticsSdk::IsReady() { return State().ready; }

void AnalyticsSdk::LogEvent(const std::string& name, const Parameters& parameters) {
    auto& state = State();
    // Tested before readiness, so with failEvents set this throws even when Initialize was never
    // called.
    if (state.settings.failEvents) {
        throw std::runtime_error("The analytics SDK could not send the event '" + name + "'.");
    }
    if (!state.ready) {
        Log::Warning("Analytics SDK: the event '" + name + "' was dropped: the SDK is not initialised.");
        return;
    }
    JsonWriter line;
    line.BeginObject();
    line.Key("sdk");
    line.String("analytics");
    line.Key("event");
    line.String(name);
    line.Key("params");
    line.BeginObject();
    // Parameters is a list of pairs, not a map: the caller's order is kept, and a repeated key is
    // passed on each time.
    for (const auto& [key, value] : parameters) {
        line.Key(key);
        line.String(value);
    }
    line.EndObject();
    line.EndObject();
    SdkEventLog::Write(line.Text());
}

} // namespace Engine
