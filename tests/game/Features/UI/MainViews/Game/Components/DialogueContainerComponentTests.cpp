/*
 * Drives the dialogue container through whole dialogues: starting, continuing by tap or button,
 * running out of time, being replaced, queued or destroyed. StartDialogue gives it an entry, the
 * touch double supplies the taps, and the driver advances the frames in which phrases appear. Each
 * test compares the phrase on screen with the pause held on the time double. The rule behind most
 * of them is that a pause taken for a dialogue is given back however that dialogue ends. Frame
 * counts fit about sixty steps a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Features/Dialogue/DialogueFixture.h"
#include "engine/Time/Time.h"
#include "engine/UI/Button.h"

namespace {

class DialogueContainerComponentTest : public DialogueTests::DialogueTest {
  protected:
    // With 1 passed here the blackout stays hidden on the first phrase and shows from the second
    // on.
    DialogueTests::DialogueContainerComponent* container = MakeContainer(1);

    // Sends just the start of a touch, since that alone continues a dialogue, then runs a frame.
    void Tap() {
        touch->Raise(Engine::TouchPhase::Began);
        driver.Step();
    }
    // Asks for the hold under the name "Dialogue", so the answer concerns this container's pause
    // and not the time scale itself.
    bool Paused() const { return time->Holds("Dialogue"); }
};

TEST_F(DialogueContainerComponentTest, TapsWalkThePhrasesWithTheBlackoutFromTheSecondAndTheLastReleasesThePause) {
    container->StartDialogue(Entry("t", "", {"One", "Two", "Three"}));
    driver.Step();
    EXPECT_EQ(ShownText(*container), "One");
    EXPECT_FALSE(BlackoutShown(*container));
    EXPECT_TRUE(Paused());

    touch->Raise(Engine::TouchPhase::Moved);
    touch->Raise(Engine::TouchPhase::Ended);
    EXPECT_EQ(ShownText(*container), "One") << "only a touch that begins moves on";

    Tap();
    EXPECT_EQ(ShownText(*container), "Two");
    EXPECT_TRUE(BlackoutShown(*container));
    // The old phrase object must be gone after the step, not merely covered by the new one.
    EXPECT_EQ(LivePhrases(), 1u);
    Tap();
    EXPECT_EQ(ShownText(*container), "Three");
    Tap();
    EXPECT_EQ(ShownText(*container), "");
    EXPECT_FALSE(BlackoutShown(*container));
    EXPECT_FALSE(container->HasCurrentDialogue());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(LivePhrases(), 0u);
}

TEST_F(DialogueContainerComponentTest, ADialogueThatDoesNotPauseNeverTouchesTheTimeScale) {
    // The fourth argument of Entry is whether to pause. The check looks at the recorded pause
    // requests, so even a pause that was released again would fail.
    container->StartDialogue(Entry("t", "", {"One"}, false));
    driver.Step();
    Tap();
    EXPECT_TRUE(time->pauses.empty());
}

TEST_F(DialogueContainerComponentTest, TheStartDelayRunsOnRealTimeAndThePauseComesAfterIt) {
    // With the time scale at zero a delay counted in game time would never end. Of the 1.0 second
    // delay, 30 steps cover about half; 65 steps in all pass it. The game must not be paused while
    // the delay still runs.
    Engine::Time::SetTimeScale(0.0f);
    container->StartDialogue(Entry("t", "", {"One"}, true, 1.0f));
    driver.Step(30);
    EXPECT_EQ(ShownText(*container), "");
    EXPECT_FALSE(Paused());
    driver.Step(35);
    EXPECT_EQ(ShownText(*container), "One");
    EXPECT_TRUE(Paused());
}

TEST_F(DialogueContainerComponentTest, TheInactivityLimitEndsOnlyADialogueInWhichNobodyContinued) {
    // The sixth argument is the inactivity limit, here 5 seconds or about 300 steps. At 290 steps
    // the phrase still stands, and at 310 the dialogue has ended, although the time scale is zero.
    container->StartDialogue(Entry("t", "", {"One", "Two"}, true, 0.0f, 5.0f));
    Engine::Time::SetTimeScale(0.0f);
    driver.Step(290);
    EXPECT_EQ(ShownText(*container), "One");
    driver.Step(20);
    EXPECT_EQ(ShownText(*container), "");
    EXPECT_FALSE(Paused());

    container->StartDialogue(Entry("t", "", {"One", "Two"}, true, 0.0f, 5.0f));
    // One tap after 60 steps lifts the limit for the rest of the dialogue: the second phrase is
    // still there 400 steps later, well past 300.
    driver.Step(60);
    Tap();
    driver.Step(400);
    EXPECT_EQ(ShownText(*container), "Two");
}

TEST_F(DialogueContainerComponentTest, ANewDialogueEndsTheOneUnderWayBeforeItsOwnDelay) {
    container->StartDialogue(Entry("a", "", {"First"}));
    driver.Step();
    ASSERT_TRUE(Paused());
    // The checks follow without a frame between, so StartDialogue itself must end the first
    // dialogue and release its pause. The new one takes its own pause only after its 1.0 second
    // delay.
    container->StartDialogue(Entry("b", "", {"Second"}, true, 1.0f));
    EXPECT_FALSE(Paused());
    EXPECT_EQ(ShownText(*container), "");
    driver.RunForSeconds(1.1);
    EXPECT_EQ(ShownText(*container), "Second");
}

TEST_F(DialogueContainerComponentTest, ATapOnTheContinueButtonAdvancesOnce) {
    container->StartDialogue(Entry("t", "", {"One", "Two", "Three"}));
    driver.Step();
    // The button is fetched before the touch, because the touch already replaces the phrase.
    // Pressing and clicking the same button must move on by one phrase, to "Two", and not by two.
    auto* first = container->CurrentPhrase().TryGet();
    ASSERT_NE(first, nullptr);
    auto* button = first->transform().Find("Continue")->gameObject().GetComponent<Engine::Button>();
    touch->Raise(Engine::TouchPhase::Began);
    button->onClick().Invoke();
    EXPECT_EQ(ShownText(*container), "Two") << "the press began the continue; the release reaches nobody";

    driver.Step();
    // A click with no touch before it must continue as well, so the guard against counting twice
    // may not swallow it.
    container->CurrentPhrase()->transform().Find("Continue")->gameObject().GetComponent<Engine::Button>()->onClick().Invoke();
    EXPECT_EQ(ShownText(*container), "Three") << "the button alone continues too";
}

// A phrase without a template is passed over with a warning, so the first dialogue goes straight
// to the next one. When no phrase is left to show, the dialogue must end by itself; otherwise the
// pause would stay with nothing on screen to tap.
TEST_F(DialogueContainerComponentTest, PhrasesWithoutATemplateAreSkippedAndNeverLeaveTheGamePaused) {
    container->StartDialogue(Entry("t", "", {"", "Shown"}));
    driver.Step();
    EXPECT_EQ(ShownText(*container), "Shown");
    Tap();

    container->StartDialogue(Entry("t", "", {""}));
    driver.Step();
    EXPECT_FALSE(container->HasCurrentDialogue());
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "a phrase has no template"));
}

// The container holds one touch handler during a dialogue. It has to let go of it when destroyed,
// or a later touch would reach a component that no longer exists.
TEST_F(DialogueContainerComponentTest, DestroyingTheContainerEndsItsDialogueAndLetsGoOfTouches) {
    container->StartDialogue(Entry("t", "", {"One"}));
    driver.Step();
    ASSERT_TRUE(Paused());
    ASSERT_EQ(touch->HandlerCount(), 1u);
    Engine::Object::Destroy(&container->gameObject());
    driver.Step();
    EXPECT_FALSE(Paused());
    EXPECT_EQ(touch->HandlerCount(), 0u);
}

// The ways a dialogue can end other than by its last continue. The last value keeps the blackout
// that MakeContainer set up, while the others use one outside the container.
enum class DialogueEnd { Replaced, Inactivity, Destroyed, DestroyedWithItsOwnBlackout };

struct DialogueEndCase {
    const char* name;
    DialogueEnd end;
};

// The base is already a GoogleTest fixture, so just the parameter interface is added.
class DialogueEndTest : public DialogueContainerComponentTest, public ::testing::WithParamInterface<DialogueEndCase> {};

// Not only the last continue: every end of a dialogue takes its blackout and its pause away.
// The inactivity limit only ends a dialogue nobody continued, so there the blackout is one the
// scene left shown.
TEST_P(DialogueEndTest, HoweverADialogueEndsItsBlackoutGoesWithIt) {
    const DialogueEnd end = GetParam().end;
    Engine::GameObject* blackout = Engine::GameObject::CreateUI("BlackoutOutside");
    blackout->SetActive(false);
    if (end != DialogueEnd::DestroyedWithItsOwnBlackout) {
        container->SetParts(container->DialogContainer(), &blackout->transform(), 1);
    }
    // The limit is set for the inactivity case alone; the other cases pass zero, which does not
    // end the dialogue.
    container->StartDialogue(Entry("t", "", {"One", "Two", "Three"}, true, 0.0f,
                                   end == DialogueEnd::Inactivity ? 5.0f : 0.0f));
    driver.Step();
    if (end == DialogueEnd::Inactivity) {
        blackout->SetActive(true);
    } else {
        // Moves to the second phrase, where the container shows the blackout itself.
        Tap();
    }
    ASSERT_TRUE(Paused());

    switch (end) {
    case DialogueEnd::Replaced:
        // The 1.0 second delay keeps the new dialogue from taking its own pause before the checks,
        // so a pause still held would be the old one's.
        container->StartDialogue(Entry("b", "", {"Other"}, true, 1.0f));
        break;
    case DialogueEnd::Inactivity:
        // Beyond the 5 second limit, which is about 300 steps.
        driver.Step(320);
        break;
    case DialogueEnd::Destroyed:
    case DialogueEnd::DestroyedWithItsOwnBlackout:
        Engine::Object::Destroy(&container->gameObject());
        driver.Step();
        break;
    }

    EXPECT_FALSE(blackout->activeSelf());
    EXPECT_FALSE(Paused());
    // Comparing the whole list makes a failure print the logged errors themselves.
    EXPECT_EQ(driver.LogCapture().Texts(Engine::LogLevel::Error), std::vector<std::string>{});
}

// The last argument names each case after its name field, so those names must be unique and hold
// just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DialogueEndTest,
                         ::testing::Values(DialogueEndCase{"Replaced", DialogueEnd::Replaced},
                                           DialogueEndCase{"Inactivity", DialogueEnd::Inactivity},
                                           DialogueEndCase{"Destroyed", DialogueEnd::Destroyed},
                                           DialogueEndCase{"DestroyedWithItsOwnBlackout",
                                                           DialogueEnd::DestroyedWithItsOwnBlackout}),
                         [](const auto& info) { return std::string(info.param.name); });

// A queued dialogue waits until the last phrase of the current one has been continued, and then
// starts without another call.
TEST_F(DialogueContainerComponentTest, AQueuedDialogueStartsWhenTheOneUnderWayHasRunToItsEnd) {
    container->StartDialogue(Entry("a", "", {"First"}));
    container->QueueDialogue(Entry("b", "", {"Second"}));
    driver.Step();
    EXPECT_EQ(ShownText(*container), "First");
    Tap();
    driver.Step();
    EXPECT_EQ(ShownText(*container), "Second");
    EXPECT_TRUE(Paused());

    // "Dropped" waits behind the dialogue on screen when StartDialogue replaces that one. Starting
    // directly clears the queue too, so nothing follows once "Replacing" has been tapped away; the
    // three extra steps give a leftover entry time to show up.
    container->QueueDialogue(Entry("c", "", {"Dropped"}));
    container->StartDialogue(Entry("d", "", {"Replacing"}));
    driver.Step();
    Tap();
    driver.Step(3);
    EXPECT_EQ(ShownText(*container), "") << "a replacing dialogue drops the queued ones";
    EXPECT_FALSE(container->HasCurrentDialogue());
    EXPECT_FALSE(Paused());
}

} // namespace
