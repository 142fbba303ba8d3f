/*
 * Drives the analytics and publishing SDK classes and checks the event log they share, which holds
 * one JSON object per line. Both write to the same file in the data folder, so the line order
 * shows the order of calls across the two. The fixture supplies a temporary data folder and reads
 * the file back as lines. Analytics must be initialised before it accepts events, and its failures
 * are switched on through Configure.
 */
#include "engine/Platform/Sdk/AnalyticsSdk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Storage/TempFolder.h"
#include "Support/EngineTest.h"
#include "engine/Platform/Sdk/PublishingSdk.h"
#include "engine/Platform/Sdk/SdkEventLog.h"

using Engine::AnalyticsSdk;
using Engine::PublishingSdk;

namespace {

class SdkEventsTest : public EngineTests::EngineTest {
protected:
    // Opens the file afresh on each call, so it returns what has been written so far. If the file
    // does not exist the stream fails to open and the list is empty.
    std::vector<std::string> Lines() const {
        std::ifstream file(folder.File(Engine::SdkEventLog::FileName));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    EngineTests::TempDataFolder folder;
};

TEST_F(SdkEventsTest, EachCallIsOneLineInCallOrderWithParametersInTheGivenOrder) {
    // Synchronous mode makes Start report readiness before it returns, so the "ready" line comes
    // ahead of the level_fail event.
    PublishingSdk::Configure({PublishingSdk::ReadyMode::Synchronous, 1, 0.0f});
    AnalyticsSdk::Initialize();
    PublishingSdk::Start({});
    AnalyticsSdk::LogEvent("level_fail", {{"level_index", "4"}, {"location_index", "0"}, {"wave_reached_index", "2"}});
    // Passing zeta before alpha would reveal any sorting of the parameters. The quotes must come
    // out escaped and the é unchanged.
    AnalyticsSdk::LogEvent("custom \"quoted\"", {{"zeta", "1"}, {"alpha", "é"}});
    PublishingSdk::LevelStarted(4);
    // The level type is optional: the calls around this one leave it out and are written as
    // "regular".
    PublishingSdk::LevelCompleted(5, PublishingSdk::LevelType::Bonus);
    PublishingSdk::LevelFailed(0);

    const std::vector<std::string> expected{
        R"({"sdk":"analytics","event":"initialize"})",
        R"({"sdk":"publishing","event":"start"})",
        R"({"sdk":"publishing","event":"ready"})",
        R"({"sdk":"analytics","event":"level_fail","params":{"level_index":"4","location_index":"0","wave_reached_index":"2"}})",
        R"({"sdk":"analytics","event":"custom \"quoted\"","params":{"zeta":"1","alpha":"é"}})",
        R"({"sdk":"publishing","event":"level_started","level":4,"type":"regular"})",
        R"({"sdk":"publishing","event":"level_completed","level":5,"type":"bonus"})",
        R"({"sdk":"publishing","event":"level_failed","level":0,"type":"regular"})",
    };
    EXPECT_EQ(Lines(), expected);
    // Entry 3 is the level_fail line, which also goes to the engine log at information level.
    EXPECT_TRUE(driver.LogCapture().Contains(Engine::LogLevel::Info, expected[3]));
}

TEST_F(SdkEventsTest, AnalyticsFailuresAndEarlyEventsNeverWriteALine) {
    // Before Initialize an event only produces a warning that names it.
    AnalyticsSdk::LogEvent("too_early");
    EXPECT_TRUE(driver.LogCapture().Contains(Engine::LogLevel::Warning, "too_early"));

    // The first flag makes Initialize throw and the second makes LogEvent throw. The later
    // Configure replaces both, so initialisation then succeeds.
    AnalyticsSdk::Configure({true, false});
    EXPECT_THROW(AnalyticsSdk::Initialize(), std::runtime_error);
    EXPECT_FALSE(AnalyticsSdk::IsReady());

    AnalyticsSdk::Configure({false, true});
    AnalyticsSdk::Initialize();
    EXPECT_TRUE(AnalyticsSdk::IsReady());
    EXPECT_THROW(AnalyticsSdk::LogEvent("level_start", {{"level_index", "0"}}), std::runtime_error);

    // The single line comes from the successful Initialize; neither the failed one nor the
    // throwing event left anything.
    EXPECT_EQ(Lines(), (std::vector<std::string>{R"({"sdk":"analytics","event":"initialize"})"}));
}

TEST_F(SdkEventsTest, ARuntimeResetForgetsReadinessAndSettings) {
    AnalyticsSdk::Initialize();
    PublishingSdk::Configure({PublishingSdk::ReadyMode::Synchronous, 1, 0.0f});
    PublishingSdk::Start({});
    ASSERT_TRUE(AnalyticsSdk::IsReady() && PublishingSdk::IsReady());

    // Constructing another driver begins a new runtime, which clears the static state of both SDKs
    // even though the fixture's driver still exists.
    Engine::HeadlessDriver nextRun;
    EXPECT_FALSE(AnalyticsSdk::IsReady());
    EXPECT_FALSE(PublishingSdk::IsReady());
    EXPECT_EQ(PublishingSdk::CurrentSettings().readyMode, PublishingSdk::ReadyMode::Later);
}

} // namespace
