/*
 * Tests the analytic service against two recording fakes and a real save service writing to a
 * temporary folder. A level event goes to the analytics SDK as a list of strings if that SDK is
 * ready, and to the second service, Orrery, in either case. The launch count lives in the saved
 * record, so it is checked by making a second service over the same save service, as if the game
 * had been started again.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Core/Services/Events/Impl/EventBus.h"
#include "Modules/Analytic/Impl/AnalyticModel.h"
#include "Modules/Analytic/Impl/AnalyticService.h"
#include "Modules/SaveLoad/Impl/SaveLoadService.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"

using namespace Modules::Analytic;

namespace {

// Records each call as one list with the event name first and the parameters after it, so a test
// can compare a whole call at once. The two flags select the not-ready and the failing case.
struct FakeAnalyticsSdk final : IAnalyticsSdkService {
    bool ready = true;
    bool failSends = false;
    std::vector<std::vector<std::string>> sent;
    bool IsReady() const override { return ready; }
    void Initialize() override {}
    void LogLevelStart(const std::string& l, const std::string& w) override { Send({"level_start", l, w}); }
    void LogLevelComplete(const std::string& l, const std::string& w) override { Send({"level_complete", l, w}); }
    void LogLevelFail(const std::string& l, const std::string& w, const std::string& wave) override {
        Send({"level_fail", l, w, wave});
    }
    void Send(std::vector<std::string> call) {
        // Throws before recording, so a failed call leaves nothing in `sent`.
        if (failSends) {
            throw std::runtime_error("sdk offline");
        }
        sent.push_back(std::move(call));
    }
};

// Keeps the kind of notification and the level number as text, such as "failed 4". The level type
// is left out, so these tests do not check it.
struct FakeOrrery final : IOrreryService {
    bool ready = true;
    std::vector<std::string> notified;
    bool IsReady() const override { return ready; }
    void Initialize() override {}
    void NotifyLevelStarted(LevelType, int level) override { notified.push_back("started " + std::to_string(level)); }
    void NotifyLevelCompleted(LevelType, int level) override { notified.push_back("completed " + std::to_string(level)); }
    void NotifyLevelFailed(LevelType, int level) override { notified.push_back("failed " + std::to_string(level)); }
};

class AnalyticServiceTest : public GameTests::GameTest {
protected:
    // Declared ahead of the save service because members are built in order, so the folder is in
    // place before that service exists. On teardown it is removed last.
    GameTests::TempDataFolder folder;
    std::shared_ptr<Core::Services::Events::IEventBus> bus = std::make_shared<Core::Services::Events::Impl::EventBus>();
    std::shared_ptr<Modules::SaveLoad::ISaveLoadService> saveLoad = std::make_shared<Modules::SaveLoad::Impl::SaveLoadService>();
    std::shared_ptr<FakeAnalyticsSdk> sdk = std::make_shared<FakeAnalyticsSdk>();
    std::shared_ptr<FakeOrrery> orrery = std::make_shared<FakeOrrery>();

    // Each call makes a new model and service, while the save service, fakes and bus are shared. A
    // second call therefore acts as a restart that sees only what the first one saved.
    std::unique_ptr<Impl::AnalyticService> MakeService() {
        auto model = std::make_shared<Impl::AnalyticModel>(saveLoad, bus);
        return std::make_unique<Impl::AnalyticService>(model, sdk, bus, orrery);
    }
};

// The numbers 4, 0 and 2 must arrive as the plain strings "4", "0" and "2", with zero kept and not
// left out.
TEST_F(AnalyticServiceTest, LevelFailSendsDecimalParametersAndTellsThePublishingSdk) {
    auto service = MakeService();
    service->LogLevelFail(4, 0, 2);
    ASSERT_EQ(sdk->sent.size(), 1u);
    EXPECT_EQ(sdk->sent[0], (std::vector<std::string>{"level_fail", "4", "0", "2"}));
    EXPECT_EQ(orrery->notified, (std::vector<std::string>{"failed 4"}));
    EXPECT_TRUE(LogHas(Engine::LogLevel::Info, "level_fail"));
}

// The info log line belongs to the actual send, so it must be absent too when the SDK is not
// ready.
TEST_F(AnalyticServiceTest, NotReadySdkSendsNothingButThePublishingSdkIsStillTold) {
    sdk->ready = false;
    auto service = MakeService();
    service->LogLevelStart(1, 0);
    EXPECT_TRUE(sdk->sent.empty());
    EXPECT_FALSE(LogHas(Engine::LogLevel::Info, "level_start"));
    EXPECT_EQ(orrery->notified, (std::vector<std::string>{"started 1"}));
}

// The SDK's exception must not reach the caller. It becomes a warning that names the event kind
// and repeats the exception's message.
TEST_F(AnalyticServiceTest, FailedSendIsAWarningNamingTheEventKind) {
    sdk->failSends = true;
    MakeService()->LogLevelComplete(0, 0);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "Failed to log event LevelComplete: sdk offline"));
}

// The first run counts as the first launch until it reports that launching has finished, which
// saves a count of 1. The second run reads that count, so it is not a first launch, and its own
// report raises the saved value to 2.
TEST_F(AnalyticServiceTest, FirstLaunchIsCountedOnceAndSurvivesARestart) {
    auto first = MakeService();
    first->Initialize();
    EXPECT_TRUE(first->IsFirstLaunch());
    first->ReportApplicationLaunchFinished();
    EXPECT_FALSE(first->IsFirstLaunch());

    auto second = MakeService(); // a new run, booted without the start-up's Initialize
    EXPECT_FALSE(second->IsFirstLaunch());
    second->ReportApplicationLaunchFinished();
    EXPECT_EQ(saveLoad->LoadAnalyticData()->LaunchNumber(), 2);
}

// One more launch than the largest int would overflow into a first launch.
TEST_F(AnalyticServiceTest, TheLaunchCountStopsAtTheLargestInt) {
    auto record = std::make_shared<Data::AnalyticData>();
    record->SetLaunchNumber(std::numeric_limits<int>::max());
    // Saved before the service is made, so that its model finds this count when it reads the
    // record.
    ASSERT_TRUE(saveLoad->SaveAnalyticData(record));
    auto service = MakeService();
    service->Initialize();
    service->ReportApplicationLaunchFinished();
    EXPECT_FALSE(service->IsFirstLaunch());
    EXPECT_EQ(saveLoad->LoadAnalyticData()->LaunchNumber(), std::numeric_limits<int>::max());
}

TEST_F(AnalyticServiceTest, ConstructorsNameTheFirstMissingDependency) {
    auto model = std::make_shared<Impl::AnalyticModel>(saveLoad, bus);
    try {
        // Both the SDK and the bus are null here. The SDK comes first in the parameter list, so
        // its name is the one expected.
        Impl::AnalyticService service(model, nullptr, nullptr, orrery);
        FAIL();
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "analyticsSdkService");
    }
    EXPECT_THROW(Impl::AnalyticModel(nullptr, bus), Engine::ArgumentNullError);
    EXPECT_THROW(Impl::AnalyticFacade(nullptr), Engine::ArgumentNullError);
}

} // namespace
