/*
 * Schedules ready callbacks and writes level events as JSON lines through SdkEventLog. Start
 * delivers at once, queues a PendingReady entry or, in Never mode, writes just its start line. The
 * queue lives in a runtime-owned system, whose Step delivers the due entries in the Input phase
 * and keeps the rest. Deliver is the one place that sets ready to true.
 */
#include "engine/Platform/Sdk/PublishingSdk.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"
#include "engine/Platform/Sdk/SdkEventLog.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Storage/JsonWriter.h"
#include "engine/Time/Time.h"

namespace Engine {

namespace {

struct PendingReady {
    // Shared so that both deliveries of ReadyMode::Twice call the same function object.
    std::shared_ptr<std::function<void()>> callback;
    std::int64_t dueFrame = 0;   ///< used when dueSeconds is negative
    double dueSeconds = -1.0;    ///< real time since start-up
    bool again = false;          ///< deliver once more on the next frame (ReadyMode::Twice)
};

/// The SDK's state, owned by the runtime so that a reset starts it afresh. Due callbacks are
/// delivered at the start of a frame, when input is sampled.
class PublishingSdkState final : public IEngineSystem {
public:
    PublishingSdk::Settings settings;
    bool ready = false;
    std::vector<PendingReady> pending;

    void Step(FramePhase phase) override {
        if (phase == FramePhase::Input && !pending.empty()) {
            DeliverDue();
        }
    }
    void OnReset() override {
        settings = {};
        ready = false;
        pending.clear();
    }

    void Deliver(const std::shared_ptr<std::function<void()>>& callback) {
        // Set before the callback runs, so IsReady() is already true inside it. An empty callback
        // still makes the SDK ready and writes the event.
        ready = true;
        SdkEventLog::Write(R"({"sdk":"publishing","event":"ready"})");
        if (!callback || !*callback) {
            return;
        }
        // Caught for each callback, so one that throws doesn't keep the other due entries from
        // being delivered.
        try {
            (*callback)();
        } catch (...) {
            Log::Error("Exception in the publishing SDK's ready callback: " + DescribeException(std::current_exception()));
        }
    }

private:
    bool IsDue(const PendingReady& entry) const {
        // A time, once set, decides alone and dueFrame is ignored. The tolerance lets a clock that
        // falls short by a rounding error count as due.
        if (entry.dueSeconds >= 0.0) {
            return Time::realtimeSinceStartupAsDouble() + kElapsedTolerance >= entry.dueSeconds;
        }
        return Time::frameCount() >= entry.dueFrame;
    }

    // Splits the queue before calling anything: a callback that calls Start pushes into pending,
    // which could invalidate an iteration over it. Both lists keep the order in which the entries
    // were queued.
    void DeliverDue() {
        std::vector<PendingReady> due;
        std::vector<PendingReady> waiting;
        for (auto& entry : pending) {
            (IsDue(entry) ? due : waiting).push_back(std::move(entry));
        }
        pending = std::move(waiting);
        // Callbacks may start the SDK again; those starts land in `pending` for later frames.
        for (auto& entry : due) {
            // The repeat goes by frames even if the first delivery went by time. With Twice
            // started on frame 10 and a delay of 1, delivery falls on frame 11 and the repeat on
            // 12, where again is false and the chain ends.
            if (entry.again) {
                pending.push_back({entry.callback, Time::frameCount() + 1, -1.0, false});
            }
            Deliver(entry.callback);
        }
    }
};

PublishingSdkState& State() { return Runtime::Instance().System<PublishingSdkState>(); }

const char* TypeName(PublishingSdk::LevelType type) {
    return type == PublishingSdk::LevelType::Bonus ? "bonus" : "regular";
}

// Doesn't look at ready, so level events are written before the SDK is ready too.
void WriteLevelEvent(const char* event, int levelNumber, PublishingSdk::LevelType type) {
    JsonWriter line;
    line.BeginObject();
    line.Key("sdk");
    line.String("publishing");
    line.Key("event");
    line.String(event);
    line.Key("level");
    line.Int(levelNumber);
    line.Key("type");
    line.String(TypeName(type));
    line.EndObject();
    SdkEventLog::Write(line.Text());
}

} // namespace

void PublishingSdk::Configure(const Settings& settings) { State().settings = settings; }

PublishingSdk::Settings PublishingSdk::CurrentSettings() { return State().settings; }

void PublishingSdk::Start(std::function<void()> onReady) {
    auto& state = State();
    SdkEventLog::Write(R"({"sdk":"publishing","event":"start"})");
    auto callback = std::make_shared<std::function<void()>>(std::move(onReady));
    // The due time is worked out from the settings at this moment, so a later Configure leaves
    // entries already queued as they are.
    const Settings settings = state.settings;
    switch (settings.readyMode) {
    case ReadyMode::Never: return;
    case ReadyMode::Synchronous: state.Deliver(callback); return;
    case ReadyMode::Later:
    case ReadyMode::Twice: break;
    }
    PendingReady entry;
    entry.callback = std::move(callback);
    // At least one frame ahead: on frame 10, a delayFrames of 0 or 1 gives 11 and 3 gives 13.
    entry.dueFrame = Time::frameCount() + std::max(1, settings.delayFrames);
    // A start at 10.0 s with a delay of 2.5 is due at 12.5 s. Otherwise dueSeconds stays at -1,
    // which makes IsDue use the frame.
    if (settings.delaySeconds > 0.0f) {
        entry.dueSeconds = Time::realtimeSinceStartupAsDouble() + static_cast<double>(settings.delaySeconds);
    }
    entry.again = settings.readyMode == ReadyMode::Twice;
    state.pending.push_back(std::move(entry));
}

bool PublishingSdk::IsReady() { return State().ready; }

void PublishingSdk::LevelStarted(int levelNumber, LevelType type) { WriteLevelEvent("level_started", levelNumber, type); }

void PublishingSdk::LevelCompleted(int levelNumber, LevelType type) { WriteLevelEvent("level_completed", levelNumber, type); }

void PublishingSdk::LevelFailed(int levelNumber, LevelType type) { WriteLevelEvent("level_failed", levelNumber, type); }

} // namespace Engine
