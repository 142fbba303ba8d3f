/*
 * Follows a dialogue from a progression event to the text on screen, one frame at a time.
 * MakeService wires the service to the fixture's progression and bus and gives it the entries;
 * tests then report steps or publish events, step the driver and read the containers. The frame
 * counts matter: a dialogue reaches its container at the second frame, and its text is read after
 * the third.
 */
#include <gtest/gtest.h>

#include "Features/Dialogue/DialogueFixture.h"
#include "Features/Dialogue/Services/Impl/DialogueService.h"
#include "Features/GameLevel/Data/GameSettings.h"

using Features::Dialogue::Data::DialogueSettings;
using Features::Dialogue::Services::Impl::DialogueService;

namespace {

class DialogueServiceTest : public DialogueTests::DialogueTest {
  protected:
    DialogueService* MakeService(std::vector<DialogueTests::DialogueEntryData> entries) {
        // Lives until the function returns, so the component is added, constructed and given its
        // settings within one scope.
        Engine::ConstructionScope scope;
        auto* service = Engine::GameObject::Create("Dialogues")->AddComponent<DialogueService>();
        service->Construct(progression, bus);
        auto* settings = Engine::CreateObject<Features::GameLevel::Data::GameSettings>();
        settings->SetDialogueSettings(DialogueSettings(std::move(entries)));
        service->SetGameSettings(settings);
        return service;
    }
};

TEST_F(DialogueServiceTest, StepsWithoutAUsableDialogueWarnAndShowNothing) {
    // "empty" has an entry without phrases while "unknown" has no entry at all, and each gets a
    // warning of its own.
    MakeService({Entry("empty", "", {})});
    auto* container = MakeContainer(1);
    progression->ReportSingleProgressionEventExecuted("unknown");
    progression->ReportSingleProgressionEventExecuted("empty");
    // More frames than a dialogue needs to reach its container, so finding none is not a matter of
    // looking too early.
    driver.Step(4);
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "No dialogue entry found for progression ID: unknown"));
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "Dialogue entry with progression ID: empty has no phrases"));
    EXPECT_FALSE(container->HasCurrentDialogue());
}

TEST_F(DialogueServiceTest, TheDialogueGoesToTheHighestPriorityContainerAtTheSecondFrameEnd) {
    MakeService({Entry("intro", "intro_shown", {"Hello"})});
    // The highest priority is created neither first nor last, so creation order alone cannot pick
    // the right container.
    auto* low = MakeContainer(1, "Low");
    auto* high = MakeContainer(5, "High");
    auto* middle = MakeContainer(3, "Middle");
    progression->ReportSingleProgressionEventExecuted("intro");
    // No frame has run yet: the shown id is reported while the trigger is being published. That
    // report is published too, and as no entry is triggered by it, the warning below follows.
    EXPECT_EQ(progression->executed, (std::vector<std::string>{"intro", "intro_shown"}));
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "No dialogue entry found for progression ID: intro_shown"));

    driver.Step();
    EXPECT_FALSE(high->HasCurrentDialogue());
    driver.Step();
    EXPECT_TRUE(high->HasCurrentDialogue());
    EXPECT_FALSE(low->HasCurrentDialogue());
    EXPECT_FALSE(middle->HasCurrentDialogue());
    driver.Step();
    EXPECT_EQ(ShownText(*high), "Hello");
}

TEST_F(DialogueServiceTest, AShownIdMakesADialogueShowOnceAndAnEmptyOneShowsOnEveryTrigger) {
    MakeService({Entry("once", "once_shown", {"Once"}, false), Entry("always", "", {"Again"}, false)});
    auto* container = MakeContainer(1);
    auto trigger = [&](const std::string& id) {
        Features::Events::GlobalEvents::ProgressionEventExecutedEvent event(id);
        bus->Publish(event);
        driver.Step(3);
        const std::string shown = ShownText(*container);
        touch->Raise(Engine::TouchPhase::Began);
        driver.Step();
        return shown;
    };
    EXPECT_EQ(trigger("once"), "Once");
    // The first run reported "once_shown", so the same trigger now shows nothing.
    EXPECT_EQ(trigger("once"), "");
    EXPECT_EQ(trigger("always"), "Again");
    EXPECT_EQ(trigger("always"), "Again");
}

// Triggers of one frame play in their order, also the one that a dialogue's own shown step
// triggers in turn, instead of the last one replacing the others.
TEST_F(DialogueServiceTest, DialoguesTriggeredInOneFramePlayOneAfterTheOther) {
    // Publishing runs inside the report call, so "a" and the "a_shown" it leads to are both dealt
    // with before "b" is reported. This gives the order A, After A, B.
    MakeService({Entry("a", "a_shown", {"A"}), Entry("a_shown", "", {"After A"}), Entry("b", "b_shown", {"B"})});
    auto* container = MakeContainer(1);
    progression->ReportSingleProgressionEventExecuted("a");
    progression->ReportSingleProgressionEventExecuted("b");
    driver.Step(3);

    std::vector<std::string> shown;
    // Three dialogues are expected; the limit of four ends the loop even if one never closes.
    for (int i = 0; i < 4 && container->HasCurrentDialogue(); ++i) {
        shown.push_back(ShownText(*container));
        touch->Raise(Engine::TouchPhase::Began);
        driver.Step(2);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "After A", "B"}));
    EXPECT_FALSE(container->HasCurrentDialogue());
    // The entries pause by default, so the hold on time has to be gone once the last dialogue has
    // closed.
    EXPECT_FALSE(time->Holds("Dialogue"));
}

TEST_F(DialogueServiceTest, WithNoContainerTheDialogueIsDroppedButStaysShown) {
    MakeService({Entry("intro", "intro_shown", {"Hello"})});
    progression->ReportSingleProgressionEventExecuted("intro");
    driver.Step(3);
    EXPECT_FALSE(LogHas(Engine::LogLevel::Error, ""));
    auto* container = MakeContainer(1);
    // Published directly, as reporting "intro" again would be dropped. A container exists now, yet
    // nothing plays, because the shown id was already recorded at the first trigger.
    bus->Publish(Features::Events::GlobalEvents::ProgressionEventExecutedEvent("intro"));
    driver.Step(3);
    EXPECT_FALSE(container->HasCurrentDialogue());
}

TEST_F(DialogueServiceTest, WithoutGameSettingsNoDialoguePlaysAndNothingIsMarkedShown) {
    // Replaces the settings that MakeService has just assigned, leaving the service constructed
    // but without settings.
    MakeService({Entry("intro", "intro_shown", {"Hello"})})->SetGameSettings({});
    auto* container = MakeContainer(1);
    progression->ReportSingleProgressionEventExecuted("intro");
    driver.Step(4);
    // "intro_shown" is missing, so the dialogue can still play at a later trigger.
    EXPECT_EQ(progression->executed, (std::vector<std::string>{"intro"}));
    EXPECT_FALSE(container->HasCurrentDialogue());
}

TEST_F(DialogueServiceTest, MissingServicesAreRejectedInParameterOrder) {
    auto* service = Engine::GameObject::Create("Dialogues")->AddComponent<DialogueService>();
    // The `auto` parameters accept a bare nullptr as well as the real services. An empty result
    // means that Construct threw no such error.
    auto nameOf = [&](auto progressionService, auto eventBus) -> std::string {
        try {
            service->Construct(progressionService, eventBus);
        } catch (const Engine::ArgumentNullError& error) {
            return error.ParamName();
        }
        return "";
    };
    // With both missing, the first parameter is the one named.
    EXPECT_EQ(nameOf(nullptr, nullptr), "progressionService");
    EXPECT_EQ(nameOf(progression, nullptr), "eventBus");
}

} // namespace
