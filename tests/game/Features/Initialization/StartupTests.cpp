/*
 * Boots the game through the shared fixture and judges the startup from the captured info log:
 * positions of log fragments prove the order of the steps, and counts prove that a step ran once.
 * The publishing SDK is configured before the boot in the tests that change when, or whether, it
 * reports ready. Two tests also look at files on disk to see whether analytics ran.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Features/Initialization/StartupSettings.h"
#include "Features/Initialization/Installers/ApplicationContextInstaller.h"
#include "Modules/SaveLoad/SaveLoadConstants.h"
#include "Support/BootFixture.h"
#include "engine/Platform/Sdk/PublishingSdk.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Storage/FileSystem.h"

using Engine::PublishingSdk;

namespace {

class StartupTest : public GameTests::BootFixture {
protected:
    /// Index of the first info line containing the fragment, or -1.
    int IndexOf(const std::string& fragment) const {
        const auto lines = InfoLines();
        const auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
        return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
    }
    // Counts lines, not occurrences: a line that holds the fragment twice adds one.
    int CountOf(const std::string& fragment) const {
        const auto lines = InfoLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
    }
};

TEST_F(StartupTest, BootsThroughTheModulesInOrderIntoTheGameScene) {
    ASSERT_TRUE(BootToGameScene());
    driver.Step(5);
    const std::vector<std::string> order = {R"("sdk":"analytics","event":"initialize")", "Analytics data loaded", R"("sdk":"publishing","event":"start")",
                                            R"("sdk":"publishing","event":"ready")", "Remote configuration initialised", "Advertisement initialised",
                                            "Open scene async <b>Game</b>", "Game initialization done"};
    int previous = -1;
    for (const auto& step : order) {
        const int at = IndexOf(step);
        EXPECT_GT(at, previous) << step;
        previous = at;
    }
    EXPECT_EQ(CountOf("Game initialization done"), 1);
    EXPECT_TRUE(Engine::FileSystem::Exists(Modules::SaveLoad::SaveLoadConstants::AnalyticDataFilePath()));
    EXPECT_TRUE(Engine::FileSystem::Exists(folder.File("analytics.jsonl")));
}

TEST_F(StartupTest, ReadySignalDuringTheSdkStartIsHandledAndASecondOneIgnored) {
    for (auto mode : {PublishingSdk::ReadyMode::Synchronous, PublishingSdk::ReadyMode::Twice}) {
        // Without the clearing, the second mode would still see the lines of the first boot and
        // the counts below would be 2 instead of 1.
        GameTests::BootFixture::driver.LogCapture().Clear();
        PublishingSdk::Configure({mode});
        ASSERT_TRUE(BootToGameScene()) << static_cast<int>(mode);
        driver.Step(5);
        EXPECT_EQ(CountOf("Open scene async <b>Game</b>"), 1);
        EXPECT_EQ(CountOf("Remote configuration initialised"), 1);
        Engine::SceneManager::LoadScene("Bootstrap"); // back to the start for the next mode
        driver.Step(2);
    }
}

TEST_F(StartupTest, MissingReadySignalIsGivenUpOnAfterTheTimeOut) {
    // The timeout is a static setting shared by the whole process, so the old value is kept and
    // put back. The boot below is checked with EXPECT, because a failing ASSERT would return
    // before the restore.
    const float before = Features::Initialization::StartupSettings::ReadySignalTimeoutSeconds;
    Features::Initialization::StartupSettings::ReadySignalTimeoutSeconds = 1.0f;
    PublishingSdk::Configure({PublishingSdk::ReadyMode::Never});
    EXPECT_TRUE(BootToGameScene(200));
    Features::Initialization::StartupSettings::ReadySignalTimeoutSeconds = before;
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "did not report ready in time"));
}

TEST_F(StartupTest, OutsideTheBootstrapSceneNoSdkStartsAndNoSceneLoads) {
    Engine::Runtime::Instance().Scenes().CreateScene("Elsewhere", "Assets/Scenes/Elsewhere.scene");
    {
        Engine::ConstructionScope construction;
        Engine::GameObject::Create("ApplicationContext")->AddComponent<Features::Initialization::Installers::ApplicationContextInstaller>();
    }
    driver.Step(30);
    // Here -1 is the wanted result: no line at all mentions an SDK.
    EXPECT_EQ(IndexOf("\"sdk\""), -1);
    EXPECT_EQ(IndexOf("Open scene async"), -1);
    EXPECT_FALSE(Engine::FileSystem::Exists(folder.File("analytics.jsonl")));
}

} // namespace
