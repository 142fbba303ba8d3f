/*
 * Plays scripted touches, clicks and key presses through the test driver and checks what Input
 * reports frame by frame. A script is filled with events at absolute frame numbers, attached to
 * the driver, and then played by stepping; the checks after a step see the state of that frame.
 */
#include "Support/EngineTest.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputScript.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class InputSystemTest : public EngineTests::EngineTest {
  protected:
    // One letter per frame for the first touch slot: B(egan) M(oved) S(tationary) E(nded) C(anceled) -(none).
    std::string SlotPhases(const InputScript& script, int frames, std::size_t slot = 0) {
        script.Attach(driver);
        std::string phases;
        for (int i = 0; i < frames; ++i) {
            driver.Step();
            // The phase's numeric value picks the letter, so the string must keep the order of the
            // enum: value 2 gives 'S'.
            phases += "BMSEC-"[static_cast<int>(Input::touchSlots()[slot].phase)];
        }
        return phases;
    }
};

struct PhaseCase {
    const char* name;
    // Receives the number of the next frame to run, and places its events relative to it.
    std::function<void(InputScript&, std::int64_t first)> script;
    // One expected letter per frame; the length also sets how many frames are stepped.
    std::string phases;
};

TEST_F(InputSystemTest, TouchPhasesProgressOneFrameAtATime) {
    using Kind = InputEvent::Kind;
    // A tap at f + 1 held for three frames reads B, S, S and is released at f + 4, giving
    // "-BSSE-". When press and release fall in the same frame, the end is reported one frame
    // later, so that Began is still seen: "BE--".
    const std::vector<PhaseCase> cases = {
        {"tap held three frames",
         [](InputScript& s, std::int64_t f) {
             s.TapAt(f + 1, {10.0f, 10.0f}, 0, 3);
         },
         "-BSSE-"},
        {"drag",
         [](InputScript& s, std::int64_t f) {
             s.DragAt(f, {0.0f, 0.0f}, {20.0f, 0.0f}, 2);
         },
         "BMME--"},
        {"press and release between two frames",
         [](InputScript& s, std::int64_t f) {
             s.At(f, InputEvent::Touch(Kind::TouchPress, 4, {5.0f, 5.0f}));
             s.At(f, InputEvent::Touch(Kind::TouchRelease, 4, {5.0f, 5.0f}));
         },
         "BE--"},
        {"cancel",
         [](InputScript& s, std::int64_t f) {
             s.At(f, InputEvent::Touch(Kind::TouchPress, 0, {}));
             s.At(f + 2, InputEvent::Touch(Kind::TouchCancel, 0, {}));
         },
         "BSC-"},
    };
    for (const PhaseCase& test : cases) {
        SCOPED_TRACE(test.name);
        InputScript script;
        // The driver keeps counting across the cases, so each script starts from the current frame
        // and not from 1. Every case ends with a free slot, which lets the next finger take slot 0
        // again.
        test.script(script, driver.Frames() + 1);
        EXPECT_EQ(SlotPhases(script, static_cast<int>(test.phases.size())), test.phases);
    }
}

TEST_F(InputSystemTest, FingersTakeTheLowestFreeSlotAndFreedSlotsKeepTheirLastState) {
    InputScript script;
    // Finger 10 is down from frame 1 and ends at 3, finger 11 from 2 to 6, finger 12 from 4 to 5.
    script.TapAt(1, {1.0f, 1.0f}, 10, 2).TapAt(2, {2.0f, 2.0f}, 11, 4).TapAt(4, {3.0f, 3.0f}, 12, 1);
    script.Attach(driver);

    driver.Step(2);
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 11);
    driver.Step(2); // finger 10 ended at frame 3, its slot is free again at frame 4
    EXPECT_EQ(Input::touchSlots()[0].fingerId, 12);
    EXPECT_EQ(Input::touchSlots()[0].phase, TouchPhase::Began);
    // Now at frame 7, after the last release.
    driver.Step(3);
    EXPECT_EQ(Input::touchCount(), 0);
    // touchSlots() still shows the last finger of a freed slot, while GetTouch() covers only
    // current touches, so index 0 is already out of range below.
    EXPECT_EQ(Input::touchSlots()[1].fingerId, 11);
    EXPECT_EQ(Input::touchSlots()[1].position, Vector2(2.0f, 2.0f));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::None); // out of range
    EXPECT_TRUE(Input::touchSupported());
}

TEST_F(InputSystemTest, MouseAndKeyEdgesLastExactlyOneFrame) {
    InputScript script;
    // Both are pressed at frame 1 and held for two frames, so one table of expectations fits the
    // button and the key.
    script.MouseClickAt(1, {30.0f, 40.0f}, 0, 2).KeyPress(1, KeyCode::Space, 2);
    script.Attach(driver);
    struct Expected {
        bool held, down, up;
    };
    // One row per frame, 1 to 4. The up edge comes at frame 3, where held is already false.
    const std::vector<Expected> frames = {
        {true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}};
    for (const Expected& expected : frames) {
        driver.Step();
        EXPECT_EQ(Input::GetMouseButton(0), expected.held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), expected.down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), expected.up);
        EXPECT_EQ(Input::GetKey(KeyCode::Space), expected.held);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), expected.down);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), expected.up);
        EXPECT_EQ(Input::anyKey(), expected.held);
    }
    EXPECT_EQ(Input::mousePosition(), Vector3(30.0f, 40.0f, 0.0f));
    EXPECT_FALSE(Input::GetMouseButton(7));
    // This script sends no touches; the slot test, which does, expects true.
    EXPECT_FALSE(Input::touchSupported());
}

} // namespace
