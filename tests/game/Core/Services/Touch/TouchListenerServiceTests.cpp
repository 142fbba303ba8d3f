/*
 * Checks how mouse and touchscreen input become touch records, and which events the service raises
 * for them. A test posts input events, runs one frame and compares the raises or records of that
 * frame, since both lists are cleared before the step. The mouse gives at most one record a frame,
 * while a touchscreen gives one for each slot and takes precedence over the mouse. Further tests
 * cover switching detection off and on, removing handlers and destroying the service.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Services/Touch/Impl/TouchListenerService.h"
#include "Support/GameTest.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputSystem.h"
#include "engine/Rendering/Camera.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Time/Time.h"

using Core::Services::Touch::TouchData;
using Core::Services::Touch::Impl::TouchListenerService;
using Engine::InputEvent;
using Engine::TouchPhase;
using Kind = Engine::InputEvent::Kind;

namespace {

/// Records every raise as "<event>:<phase>" in call order.
class TouchListenerServiceTest : public GameTests::GameTest {
  protected:
    TouchListenerService* service = Engine::GameObject::Create("Touch")->AddComponent<TouchListenerService>();
    std::vector<std::string> log;
    std::vector<TouchData> detected;

    void SetUp() override {
        service->AddTouchDetected([this](const TouchData& t) {
            detected.push_back(t);
            Record("detected", t);
        });
        service->AddTouchBegan([this](const TouchData& t) { Record("began", t); });
        service->AddTouchMoved([this](const TouchData& t) { Record("moved", t); });
        service->AddTouchEnded([this](const TouchData& t) { Record("ended", t); });
    }

    // Writes the phase as its enum number next to the event name, because the two can differ: a
    // stationary finger is logged as "moved:2" and a cancelled one as "ended:4".
    void Record(const char* event, const TouchData& touch) {
        log.push_back(std::string(event) + ":" + std::to_string(static_cast<int>(touch.Phase())));
    }
    /// Posts the event and runs one frame; returns what that frame reported.
    std::vector<std::string> Frame(const std::vector<InputEvent>& events = {}) {
        for (const InputEvent& e : events) {
            Engine::Input::Post(e);
        }
        // Cleared just before the step, so nothing from an earlier frame remains in the result.
        log.clear();
        detected.clear();
        driver.Step();
        return log;
    }
    /// What one record of the phase raises: TouchDetected, then its phase event.
    static std::vector<std::string> Raised(const char* phaseEvent, TouchPhase phase) {
        const std::string p = std::to_string(static_cast<int>(phase));
        return {"detected:" + p, phaseEvent + (":" + p)};
    }
};

TEST_F(TouchListenerServiceTest, MouseHeldForThreeFramesGivesBeganMovedMovedThenEnded) {
    const Engine::Vector2 at(10.0f, 20.0f);
    EXPECT_EQ(Frame({InputEvent::Mouse(Kind::MousePress, 0, at)}), Raised("began", TouchPhase::Began));
    // A held mouse button counts as Moved even when the pointer has not moved; the mouse path has
    // no Stationary phase.
    EXPECT_EQ(Frame(), Raised("moved", TouchPhase::Moved));
    EXPECT_EQ(Frame(), Raised("moved", TouchPhase::Moved));
    EXPECT_EQ(Frame({InputEvent::Mouse(Kind::MouseRelease, 0, at)}), Raised("ended", TouchPhase::Ended));
    // The release is reported in one frame only; after that an idle mouse raises nothing.
    EXPECT_TRUE(Frame().empty());
}

TEST_F(TouchListenerServiceTest, MouseRecordCarriesPositionTimeAndFingerZero) {
    Frame({InputEvent::Mouse(Kind::MouseMove, 0, {3.0f, 4.0f}), InputEvent::Mouse(Kind::MousePress, 0, {3.0f, 4.0f})});
    ASSERT_EQ(detected.size(), 1u);
    EXPECT_EQ(detected[0].ScreenPosition(), Engine::Vector2(3.0f, 4.0f));
    EXPECT_EQ(detected[0].FingerId(), 0);
    // The clock still shows the frame that has just run, so the times can be compared exactly.
    EXPECT_EQ(detected[0].Time(), Engine::Time::time());
    EXPECT_EQ(detected[0].WorldPosition(), Engine::Vector3(0.0f, 0.0f, 0.0f)) << "no main camera";
}

TEST_F(TouchListenerServiceTest, WorldPositionComesFromTheMainCamera) {
    auto* cameraObject = Engine::GameObject::Create("Camera");
    // The service finds the main camera by this tag; without it the world position would stay at
    // zero.
    cameraObject->SetTag(Engine::Camera::kMainCameraTag);
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    const Engine::Vector2 at(50.0f, 60.0f);
    Frame({InputEvent::Mouse(Kind::MousePress, 0, at)});
    ASSERT_EQ(detected.size(), 1u);
    // The screen position goes in with a depth of 0. The camera computes the expected value
    // itself, so the test doesn't depend on its projection settings.
    EXPECT_EQ(detected[0].WorldPosition(), camera->ScreenToWorldPoint(Engine::Vector3(at.x, at.y, 0.0f)));
}

TEST_F(TouchListenerServiceTest, TouchscreenReportsEverySlotAndIgnoresTheMouse) {
    const auto slots = static_cast<std::size_t>(Engine::InputSystem::kTouchSlots);
    Frame({InputEvent::Touch(Kind::TouchPress, 7, {5.0f, 5.0f}), InputEvent::Mouse(Kind::MousePress, 0, {1.0f, 1.0f})});
    // The mouse press posted in the same frame would have made this one more than the number of
    // slots.
    ASSERT_EQ(detected.size(), slots);
    EXPECT_EQ(detected[0].Phase(), TouchPhase::Began);
    // The finger id is the one posted with the touch and not the index of the slot, which is 0
    // here.
    EXPECT_EQ(detected[0].FingerId(), 7);
    for (std::size_t i = 1; i < slots; ++i) {
        // Slots that no finger has used also report Ended, so an Ended record alone doesn't mean
        // that a touch has just finished.
        EXPECT_EQ(detected[i].Phase(), TouchPhase::Ended) << "idle slot " << i;
    }
    EXPECT_EQ(log[0], "detected:0");
    EXPECT_EQ(log[1], "began:0");

    Frame();
    EXPECT_EQ(detected[0].Phase(), TouchPhase::Stationary);
    // A finger that rests raises the moved event, with the record still saying Stationary;
    // handlers that need real movement must look at the phase.
    EXPECT_EQ(log[1], "moved:2");
    Frame({InputEvent::Touch(Kind::TouchMove, 7, {6.0f, 5.0f})});
    EXPECT_EQ(detected[0].Phase(), TouchPhase::Moved);
    Frame({InputEvent::Touch(Kind::TouchRelease, 7, {6.0f, 5.0f})});
    EXPECT_EQ(detected[0].Phase(), TouchPhase::Ended);
    Frame();
    EXPECT_EQ(detected[0].Phase(), TouchPhase::Ended) << "a freed slot keeps reporting Ended";
    EXPECT_EQ(detected[0].ScreenPosition(), Engine::Vector2(6.0f, 5.0f));
    for (const std::string& entry : log) {
        // Searching backwards from position 0 can only match at the start, so a result of 0 means
        // that the entry begins with "began".
        EXPECT_NE(entry.rfind("began", 0), 0u) << "the mouse press was ignored";
    }
}

TEST_F(TouchListenerServiceTest, CancelledTouchIsReportedAsEnded) {
    Frame({InputEvent::Touch(Kind::TouchPress, 1, {5.0f, 5.0f})});
    Frame({InputEvent::Touch(Kind::TouchCancel, 1, {5.0f, 5.0f})});
    EXPECT_EQ(detected[0].Phase(), TouchPhase::Canceled);
    // The ended event covers cancelled touches too, and the record keeps Canceled so that a
    // handler can tell them apart.
    EXPECT_EQ(log[1], "ended:4");
}

TEST_F(TouchListenerServiceTest, DisabledDetectionRaisesNothingAndKeepsTheLastButtonState) {
    Frame({InputEvent::Mouse(Kind::MousePress, 0, {})});
    service->DisableTouchDetection();
    EXPECT_FALSE(service->IsEnabled());
    // The button is still down, but a frame without detection neither raises events nor updates
    // the remembered button state.
    EXPECT_TRUE(Frame().empty());
    service->EnableTouchDetection();
    EXPECT_EQ(Frame(), Raised("moved", TouchPhase::Moved)) << "held in the last processed frame";

    Frame({InputEvent::Mouse(Kind::MouseRelease, 0, {})});
    service->DisableTouchDetection();
    Frame({InputEvent::Mouse(Kind::MousePress, 0, {})});
    service->EnableTouchDetection();
    // Began needs a press in the processed frame itself, and Moved needs the button held in the
    // frame processed before it. Neither holds here, so a press made while disabled stays
    // unreported.
    EXPECT_TRUE(Frame().empty()) << "the press happened while disabled";
}

TEST_F(TouchListenerServiceTest, RemovedHandlerIsNotCalledAndDestructionDropsEveryHandler) {
    int calls = 0;
    // Kept in a variable so that add and remove receive the same delegate and the removal can find
    // it.
    const auto counter = Engine::Delegate<const TouchData&>([&calls](const TouchData&) { ++calls; });
    service->AddTouchBegan(counter);
    service->RemoveTouchBegan(counter);
    Frame({InputEvent::Mouse(Kind::MousePress, 0, {})});
    EXPECT_EQ(calls, 0);

    service->AddTouchBegan(counter);
    Engine::Object::Destroy(&service->gameObject());
    driver.Step();
    // A second service takes over the input; handlers kept anywhere beyond the destroyed one would
    // be called by the frames below.
    auto* fresh = Engine::GameObject::Create("Touch2")->AddComponent<TouchListenerService>();
    (void)fresh;
    // The button is still down from the first press, so it has to be released before another press
    // counts as new.
    Frame({InputEvent::Mouse(Kind::MouseRelease, 0, {})});
    Frame({InputEvent::Mouse(Kind::MousePress, 0, {})});
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.empty());
}

} // namespace
