/*
 * Checks that pausing holds scaled time at zero while at least one reason is held, that timer
 * actions run and are replaced by id, and that platform focus, pause and quit notifications come
 * out as events on the bus. The fixture attaches the service to a game object and hands it the bus
 * through Construct, so a test can subscribe to that same bus and watch what the service
 * publishes. The pause tests read their result from the global time scale, which they first set to
 * a known value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Services/Events/ApplicationEvents.h"
#include "Core/Services/Events/Impl/EventBus.h"
#include "Core/Services/TimeManagement/Impl/TimeScaleManagementService.h"
#include "Support/GameTest.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Errors.h"
#include "engine/Time/Time.h"

using Core::Services::TimeManagement::Impl::TimerAction;
using Core::Services::TimeManagement::Impl::TimeScaleManagementService;
namespace AppEvents = Core::Services::Events::ApplicationEvents;

namespace {

class TimeScaleManagementServiceTest : public GameTests::GameTest {
  protected:
    std::shared_ptr<Core::Services::Events::Impl::EventBus> bus =
        std::make_shared<Core::Services::Events::Impl::EventBus>();
    TimeScaleManagementService* service =
        Engine::GameObject::Create("TimeScale")->AddComponent<TimeScaleManagementService>();

    // The member initialisers have already built the bus and the service when this runs; the
    // component is created without arguments, so the bus can only reach it here.
    void SetUp() override { service->Construct(bus); }
};

struct PauseStep {
    bool pause;
    std::string reason;
};
struct PauseCase {
    const char* name;
    std::vector<PauseStep> steps;
    float expectedScale;
};

// Reasons behave as a set: with A and B held, releasing A leaves B and the scale stays 0, while
// holding A twice needs just one release to get back to 1.
TEST_F(TimeScaleManagementServiceTest, TimeRunsOnlyWhenNoReasonIsHeld) {
    const std::vector<PauseCase> cases = {
        {"one of two reasons released", {{true, "A"}, {true, "B"}, {false, "A"}}, 0.0f},
        {"both reasons released", {{true, "A"}, {true, "B"}, {false, "A"}, {false, "B"}}, 1.0f},
        {"the same reason twice is one entry", {{true, "A"}, {true, "A"}, {false, "A"}}, 1.0f},
        {"an empty reason does not pause", {{true, ""}}, 1.0f},
        {"reasons compare case-sensitively", {{true, "A"}, {false, "a"}}, 0.0f},
        {"a release of a reason not held changes nothing", {{false, "A"}}, 1.0f},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one service, so reasons left over from the last case must go first. The
        // loop walks a copy because ResumeGame changes the held reasons as it goes.
        for (const std::string& held : std::vector<std::string>(service->DisableReasons())) {
            service->ResumeGame(held);
        }
        // Gives the cases that change nothing a known starting scale of 1.
        Engine::Time::SetTimeScale(1.0f);
        for (const PauseStep& step : c.steps) {
            step.pause ? service->PauseGame(step.reason) : service->ResumeGame(step.reason);
        }
        EXPECT_EQ(Engine::Time::timeScale(), c.expectedScale);
    }
}

// A release that removes no reason must not write the time scale, or the 0.5 set elsewhere would
// jump to 1.
TEST_F(TimeScaleManagementServiceTest, ReleasingAReasonNotHeldLeavesAForeignTimeScaleAlone) {
    Engine::Time::SetTimeScale(0.5f);
    service->ResumeGame("NotHeld");
    EXPECT_EQ(Engine::Time::timeScale(), 0.5f);
}

TEST_F(TimeScaleManagementServiceTest, TimerActionDropsTheExcessAfterRunning) {
    int runs = 0;
    TimerAction action([&runs] { ++runs; }, 1.0f);
    action.ReportTimePassed(0.6f);
    EXPECT_EQ(runs, 0);
    // The gathered 1.2 s passes the 1 s interval, so the action runs once; the timer then goes to
    // 0 and not to the 0.2 s left over.
    action.ReportTimePassed(0.6f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(action.Timer(), 0.0f);
}

// The time is added before the callback runs and cleared only after it returns, so an exception
// leaves the full 1.5 s in place.
TEST_F(TimeScaleManagementServiceTest, TimerActionThatThrowsKeepsItsGatheredTime) {
    TimerAction action([] { throw std::runtime_error("boom"); }, 1.0f);
    EXPECT_THROW(action.ReportTimePassed(1.5f), std::runtime_error);
    EXPECT_EQ(action.Timer(), 1.5f);
}

TEST_F(TimeScaleManagementServiceTest, RegisteringUnderATakenIdReplacesTheActionAndItsTime) {
    int first = 0;
    int second = 0;
    service->RegisterTimerAction("id", [&first] { ++first; }, 1.0f);
    service->FindTimerAction("id")->ReportTimePassed(0.5f);
    service->RegisterTimerAction("id", [&second] { ++second; }, 1.0f);
    // The half second gathered by the first action must not carry over to its replacement.
    EXPECT_EQ(service->FindTimerAction("id")->Timer(), 0.0f);
    service->FindTimerAction("id")->ReportTimePassed(1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    service->UnregisterTimerAction("id");
    // Unregistering an id that was never registered is accepted without an error.
    service->UnregisterTimerAction("missing");
    EXPECT_EQ(service->FindTimerAction("id"), nullptr);
}

TEST_F(TimeScaleManagementServiceTest, ApplicationNotificationsArePublishedUntilTheServiceIsDestroyed) {
    std::vector<std::string> seen;
    const auto focus = bus->Subscribe<AppEvents::ApplicationFocusChangedEvent>(
        [&seen](AppEvents::ApplicationFocusChangedEvent& e) { seen.push_back(e.HasFocus ? "focus" : "no focus"); });
    const auto pause = bus->Subscribe<AppEvents::ApplicationPauseChangedEvent>(
        [&seen](AppEvents::ApplicationPauseChangedEvent& e) { seen.push_back(e.IsPaused ? "paused" : "resumed"); });
    const auto quitting = bus->Subscribe<AppEvents::ApplicationQuittingEvent>(
        [&seen](AppEvents::ApplicationQuittingEvent&) { seen.emplace_back("quitting"); });

    Engine::Application::NotifyFocusChanged(false);
    Engine::Application::NotifyPauseChanged(true);
    Engine::Application::NotifyPauseChanged(false);
    Engine::Application::quitting.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"no focus", "paused", "resumed", "quitting"}));

    Engine::Object::Destroy(&service->gameObject());
    // The step lets the destruction go through before the log is cleared. The bus subscriptions
    // are still in scope, so a silent log means the service no longer listens to the application.
    driver.Step();
    seen.clear();
    Engine::Application::NotifyFocusChanged(true);
    Engine::Application::quitting.Invoke();
    EXPECT_TRUE(seen.empty());
}

TEST_F(TimeScaleManagementServiceTest, MissingEventBusIsNamed) {
    // Caught by hand instead of with EXPECT_THROW because the parameter name inside the error is
    // checked too.
    try {
        service->Construct(nullptr);
        FAIL() << "no error";
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "eventBus");
    }
}

} // namespace
