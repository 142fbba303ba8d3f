/*
 * Checks when PublishingSdk calls back after Start and when it counts as ready. A table runs each
 * ready mode in its own runtime and records the frame number of each callback. Starter then calls
 * Start from inside an Update, which shows where the callback falls among the frame's Updates. The
 * last test throws from the callback and expects a logged error with the SDK still ready.
 */
#include "engine/Platform/Sdk/PublishingSdk.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Storage/TempFolder.h"
#include "Support/EngineTest.h"
#include "engine/Time/Time.h"

using Engine::PublishingSdk;
using Mode = Engine::PublishingSdk::ReadyMode;

namespace {

class PublishingSdkTest : public EngineTests::EngineTest {
protected:
    EngineTests::TempDataFolder folder;
};

TEST(PublishingSdkReady, CallbackComesAsTheReadyModeSays) {
    EngineTests::TempDataFolder folder;
    struct Case {
        const char* name;
        PublishingSdk::Settings settings;
        std::vector<std::int64_t> callbackFrames; ///< 0: inside Start
    };
    // Frames last 1/60 s, so a delay of 0.04 s is not over after two frames (0.033 s) but is after
    // three (0.05 s). The synchronous callback sees frame 0 because no step has run yet.
    const Case cases[] = {
        {"later, by default", {}, {1}},
        {"synchronous", {Mode::Synchronous, 1, 0.0f}, {0}},
        {"three frames late", {Mode::Later, 3, 0.0f}, {3}},
        {"0.04 s late at 60 frames per second", {Mode::Later, 1, 0.04f}, {3}},
        {"twice", {Mode::Twice, 1, 0.0f}, {1, 2}},
        {"never", {Mode::Never, 1, 0.0f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::HeadlessDriver run; // a fresh runtime: no readiness left from the case before
        EXPECT_FALSE(PublishingSdk::IsReady());
        PublishingSdk::Configure(c.settings);
        std::vector<std::int64_t> frames;
        PublishingSdk::Start([&] { frames.push_back(Engine::Time::frameCount()); });
        // Six steps go past the latest expected frame, 3, so a surplus callback would show up in
        // the list.
        run.Step(6);
        EXPECT_EQ(frames, c.callbackFrames);
        EXPECT_EQ(PublishingSdk::IsReady(), !c.callbackFrames.empty());
    }
}

/// Starts the SDK from its Update on a chosen frame, and notes when its callback and Updates run.
class Starter : public Engine::Behaviour {
public:
    // Frame 2 leaves one ordinary Update in the journal before the SDK is started.
    std::int64_t startFrame = 2;
    std::vector<std::string> journal;
    void Update() override {
        journal.push_back("Update " + std::to_string(Engine::Time::frameCount()));
        if (Engine::Time::frameCount() == startFrame) {
            // The callback captures this component, so the component has to live until the
            // callback has run.
            PublishingSdk::Start([this] { journal.push_back("ready " + std::to_string(Engine::Time::frameCount())); });
        }
    }
};

TEST_F(PublishingSdkTest, StartedDuringAFrameTheCallbackComesBeforeTheNextFramesUpdates) {
    auto* starter = Engine::GameObject::Create("Starter")->AddComponent<Starter>();
    driver.Step(3);
    // Start is called in Update 2 with the default mode, so the callback waits for frame 3 and is
    // delivered ahead of that frame's Update.
    EXPECT_EQ(starter->journal, (std::vector<std::string>{"Update 1", "Update 2", "ready 3", "Update 3"}));
}

TEST_F(PublishingSdkTest, AThrowingCallbackIsLoggedAndTheSdkIsStillReady) {
    PublishingSdk::Start([] { throw std::runtime_error("listener broke"); });
    // The exception must not come out of Step; it is turned into a log entry instead.
    driver.Step();
    EXPECT_TRUE(LogHasError("listener broke"));
    EXPECT_TRUE(PublishingSdk::IsReady());
}

} // namespace
