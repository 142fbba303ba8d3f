/*
 * Checks which input counts as a button click, how listeners are added, removed and allowed to
 * fail, and that touches on the UI still reach game code. An InputScript plans events by frame
 * number and is attached to the driver. Stepping the driver then feeds the events through
 * raycasting to the button, whose listener counts clicks in the fixture. Most of the rules sit in
 * one table of cases, each run on a newly built canvas and button.
 */
#include "UITestSupport.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputScript.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventSystem.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace Engine;

namespace {

// The members are public because the table's lambdas reach them through a ButtonTest reference,
// which protected access would refuse.
class ButtonTest : public UITests::UITest {
  public:
    void SetUp() override {
        UITest::SetUp();
        MakeButton();
    }

    void MakeButton() {
        Image& image = ImageAt("Button", root(), {0.0f, 0.0f}, {100.0f, 100.0f}); // 150..250 x 100..200
        button = image.gameObject().AddComponent<Button>();
        clicks = 0;
        // Counts in the fixture and not in the button, so the number can still be read whatever
        // happens to the button.
        button->onClick().AddListener([this] { ++clicks; });
    }

    /// A fresh canvas and button, the old ones gone.
    void Rebuild() {
        // Also removes the covers and groups that a case put on or under the canvas. The button
        // pointer is stale from here until MakeButton sets it again.
        Object::Destroy(&canvas->gameObject());
        driver.Step();
        canvas = MakeCanvas("Canvas");
        MakeButton();
    }

    Button* button = nullptr;
    int clicks = 0;
};

constexpr Vector2 kOnButton{200.0f, 150.0f};
constexpr Vector2 kOffButton{20.0f, 20.0f};

// Makes a button non-interactable on the frame after it was created.
class LockNextFrame : public Behaviour {
  public:
    void Update() override {
        // The component is added during setup, so its first Update falls in the frame of the press
        // and its second in the frame after. It has to sit on the button's own object for
        // GetComponent to find it.
        if (++_frames == 2) {
            GetComponent<Button>()->SetInteractable(false);
        }
    }

  private:
    int _frames = 0;
};

// One table row. The setup changes the fresh scene, the script plans events counted from the given
// first frame, and clicks is the expected total.
struct ClickCase {
    const char* name;
    std::function<void(InputScript&, std::int64_t first)> script;
    std::function<void(ButtonTest&)> setup;
    int clicks;
};

TEST_F(ButtonTest, AClickIsAPressAndAReleaseOverTheSameUsableButton) {
    using Kind = InputEvent::Kind;
    const auto none = [](ButtonTest&) {};
    const auto click = [](InputScript& s, std::int64_t f) { s.MouseClickAt(f, kOnButton, 0, 2); };
    const std::vector<ClickCase> cases = {
        {"mouse press and release over it", click, none, 1},
        {"finger tap over it", [](InputScript& s, std::int64_t f) { s.TapAt(f, kOnButton, 3); }, none, 1},
        {"release elsewhere",
         [](InputScript& s, std::int64_t f) {
             s.At(f, InputEvent::Mouse(Kind::MousePress, 0, kOnButton));
             // The press started on the button, but the release point (20, 20) lies outside its
             // 150..250 x 100..200 area.
             s.At(f + 2, InputEvent::Mouse(Kind::MouseRelease, 0, kOffButton));
         },
         none, 0},
        {"press elsewhere, release over it",
         [](InputScript& s, std::int64_t f) {
             s.At(f, InputEvent::Touch(Kind::TouchPress, 0, kOffButton));
             s.At(f + 2, InputEvent::Touch(Kind::TouchRelease, 0, kOnButton));
         },
         none, 0},
        {"cancelled touch",
         [](InputScript& s, std::int64_t f) {
             s.At(f, InputEvent::Touch(Kind::TouchPress, 0, kOnButton));
             // The cancel ends the touch in place of a release, so no click follows although the
             // finger never left the button.
             s.At(f + 1, InputEvent::Touch(Kind::TouchCancel, 0, kOnButton));
         },
         none, 0},
        {"not interactable", click, [](ButtonTest& t) { t.button->SetInteractable(false); }, 0},
        {"under a group that is not interactable", click,
         [](ButtonTest& t) { t.canvas->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false); }, 0},
        {"made non-interactable while held", click,
         [](ButtonTest& t) { t.button->gameObject().AddComponent<LockNextFrame>(); }, 0},
        {"covered by a later sibling", click,
         [](ButtonTest& t) {
             // Fills the whole 400 x 300 screen. Being the later sibling it lies in front and
             // takes the hit, although it has no button itself. The next two cases use the same
             // cover but let the ray pass.
             ImageAt("Cover", t.root(), {}, {400.0f, 300.0f});
         },
         0},
        {"cover that is no raycast target", click,
         [](ButtonTest& t) {
             ImageAt("Cover", t.root(), {}, {400.0f, 300.0f}).SetRaycastTarget(false);
         },
         1},
        {"cover under a group that lets rays through", click,
         [](ButtonTest& t) {
             Image& cover = ImageAt("Cover", t.root(), {}, {400.0f, 300.0f});
             cover.gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         1},
        {"canvas without a raycaster", click,
         [](ButtonTest& t) { t.canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false); }, 0},
    };
    for (const ClickCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Has to come before the setup: setups disable things or add components, and these changes
        // would otherwise carry over into the next case.
        Rebuild();
        test.setup(*this);
        InputScript script;
        // Scripts use the driver's running frame count, which keeps growing from case to case.
        // After 6 frames, for example, the next script starts at frame 7, the first one stepped
        // below.
        test.script(script, driver.Frames() + 1);
        script.Attach(driver);
        driver.Step(5);
        EXPECT_EQ(clicks, test.clicks);
    }
}

class Receiver {
  public:
    void OnClick() { ++count; }
    int count = 0;
};

TEST_F(ButtonTest, ListenersAreRemovedByIdentity) {
    Receiver receiver;
    ButtonClickedEvent& onClick = button->onClick();
    // Drops the fixture's own counting listener, so clicks changes only through the lambda added
    // below.
    onClick.RemoveAllListeners();
    onClick.AddListener(Bind(&receiver, &Receiver::OnClick));
    onClick.AddListener(Bind(&receiver, &Receiver::OnClick));
    const ButtonClickedEvent::Listener lambda = [this] { ++clicks; };
    onClick.AddListener(lambda);

    // Two equal bindings were added and one removal takes out just one of them, so the Invoke
    // below raises the count to 1, not 0 or 2.
    onClick.RemoveListener(Bind(&receiver, &Receiver::OnClick));
    onClick.RemoveListener([this] { ++clicks; }); // a fresh lambda is another listener
    onClick.Invoke();
    EXPECT_EQ(receiver.count, 1);
    EXPECT_EQ(clicks, 1);

    // Works because this is the same listener object that was added, unlike the look-alike lambda
    // above.
    onClick.RemoveListener(lambda);
    onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    onClick.RemoveAllListeners();
    onClick.Invoke();
    EXPECT_EQ(receiver.count, 2);
}

// Reads the input in Update, as the game's own touch listeners do.
class TouchProbe : public Behaviour {
  public:
    void Update() override {
        // The count is checked first because touch 0 exists only while there is a touch. Testing
        // for Began counts each tap once, however many frames it lasts.
        if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) {
            ++began;
            overUI = EventSystem::IsPointerOverUI(Input::GetTouch(0).fingerId);
        }
    }
    int began = 0;
    bool overUI = false;
};

TEST_F(ButtonTest, TouchesOverTheUIStillReachTheGamesInput) {
    auto* probe = GameObject::Create("Probe")->AddComponent<TouchProbe>();
    InputScript script;
    // The first three frames cover the tap on the button, the next three the tap beside it. The
    // finger ids differ from the touch index 0, so the UI query has to go by id.
    script.TapAt(2, kOnButton, 7).TapAt(5, kOffButton, 8);
    script.Attach(driver);

    driver.Step(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(probe->began, 1);
    EXPECT_TRUE(probe->overUI);
    driver.Step(3);
    EXPECT_EQ(probe->began, 2);
    EXPECT_FALSE(probe->overUI);
}

TEST_F(ButtonTest, AThrowingListenerIsLoggedAndLaterClicksStillWork) {
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([this] {
        // Counts before throwing, so the failed first click is included and the second brings the
        // total to 2.
        if (++clicks == 1) {
            throw std::runtime_error("listener failed");
        }
    });
    InputScript script;
    script.MouseClickAt(1, kOnButton).MouseClickAt(4, kOnButton);
    script.Attach(driver);
    driver.Step(6);

    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(LogHasError("listener failed"));
}

} // namespace
