/*
 * Covers the tutorial hand on its own and then the pass that decides from recorded progression
 * whether to show it. Showing activates every live pointer object, at once or after a delay, and
 * hiding deactivates them. In the second fixture, conditions look up the progression service
 * through a locator object in the scene, and a pass that shows the hand records this as a
 * progression step too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Services/Events/Impl/EventBus.h"
#include "Features/GameCore/MetaTestSupport.h"
#include "Features/Progression/Components/DefaultTutorialHand.h"
#include "Features/Progression/Data/TutorialConditions.h"
#include "Features/Progression/Impl/ProgressionService.h"
#include "Features/ServiceLocator/GameSceneServiceLocator.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"
#include "engine/Objects/GameObject.h"
#include "engine/Time/Time.h"

using Features::Progression::Components::DefaultTutorialHand;
using Features::Progression::Data::TutorialConditions;

namespace {

class DefaultTutorialHandTest : public GameTests::GameTest {
  protected:
    DefaultTutorialHandTest() {
        Engine::GameObject* root = Engine::GameObject::Create("Hand");
        for (const char* name : {"Pointer A", "Pointer B"}) {
            Engine::GameObject* pointer = Engine::GameObject::Create(name, &root->transform());
            // The pointers start inactive, so an active one can only be the work of the hand.
            pointer->SetActive(false);
            pointers.push_back(pointer);
        }
        hand = root->AddComponent<DefaultTutorialHand>();
        hand->SetTutorialHands({Engine::Ref<Engine::GameObject>(pointers[0]), Engine::Ref<Engine::GameObject>(pointers[1])});
    }

    bool PointersShown() const { return pointers[0]->activeSelf() && pointers[1]->activeSelf(); }
    // Not the opposite of PointersShown: with one pointer on and one off, both return false.
    bool PointersHidden() const { return !pointers[0]->activeSelf() && !pointers[1]->activeSelf(); }

    std::vector<Engine::GameObject*> pointers;
    DefaultTutorialHand* hand = nullptr;
};

TEST_F(DefaultTutorialHandTest, ShowsAtOnceWithoutDelayAndHidesAgain) {
    hand->ShowTutorialHand();
    EXPECT_TRUE(hand->IsHandActive());
    EXPECT_TRUE(PointersShown());

    hand->HideTutorialHand();
    EXPECT_FALSE(hand->IsHandActive());
    EXPECT_TRUE(PointersHidden());
}

TEST_F(DefaultTutorialHandTest, ADelayedShowRunsOnRealTimeWhilePausedAndAHideDoesNotCancelIt) {
    hand->SetShowHandDelay(0.5f);
    // With game time stopped, only a delay measured in real time can run out.
    Engine::Time::SetTimeScale(0.0f);
    hand->ShowTutorialHand();
    // Hiding before the delay is over does not withdraw the pending show, which still arrives
    // below.
    hand->HideTutorialHand();
    EXPECT_TRUE(PointersHidden());

    driver.Step(20); // a third of a second
    EXPECT_FALSE(hand->IsHandActive());
    // Forty steps make about 0.67 seconds, past the delay of 0.5; the first twenty, about 0.33,
    // were not enough.
    driver.Step(20);
    EXPECT_TRUE(hand->IsHandActive());
    EXPECT_TRUE(PointersShown());
    // The time scale is global, so it goes back to normal before the test ends.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(DefaultTutorialHandTest, ShowingAShownHandDoesNothingButHidingAlwaysDeactivates) {
    hand->ShowTutorialHand();
    // Switching one pointer off behind the hand's back shows whether the second call does any
    // work. It stays off, so the call stopped at the hand's own active state.
    pointers[0]->SetActive(false);
    hand->ShowTutorialHand();
    EXPECT_FALSE(pointers[0]->activeSelf());

    hand->HideTutorialHand();
    // The reverse check: the hand already counts as hidden, yet hiding again must still switch
    // this pointer off.
    pointers[1]->SetActive(true);
    hand->HideTutorialHand();
    EXPECT_TRUE(PointersHidden());
}

TEST_F(DefaultTutorialHandTest, AHandWithoutPointersOrWithDestroyedOnesStaysSafe) {
    // The hand's list still refers to this pointer after its destruction, and the remaining one
    // must be shown all the same.
    Engine::Object::Destroy(pointers[1]);
    driver.Step(1);
    hand->ShowTutorialHand();
    EXPECT_TRUE(pointers[0]->activeSelf());

    auto* empty = Engine::GameObject::Create("Empty")->AddComponent<DefaultTutorialHand>();
    empty->ShowTutorialHand();
    // With nothing to show, the hand does not even count as active.
    EXPECT_FALSE(empty->IsHandActive());
}

class TutorialPassTest : public DefaultTutorialHandTest {
  protected:
    TutorialPassTest() {
        auto* locator = Engine::GameObject::Create("Locator")->AddComponent<Features::ServiceLocator::GameSceneServiceLocator>();
        // Conditions find the progression service through this locator, so it must be the same
        // instance that the tests report their steps to.
        locator->Construct(progression, bus, nullptr, nullptr);
        // In order: the step that must be done first, the step that ends the tutorial, and the
        // step recorded once the hand has been shown.
        conditions.SetIds("intro_done", "tower_built", "tower_hand_shown");
    }

    GameTests::TempDataFolder folder;
    std::shared_ptr<Core::Services::Events::Impl::EventBus> bus = std::make_shared<Core::Services::Events::Impl::EventBus>();
    std::shared_ptr<Features::Progression::IProgressionService> progression =
        std::make_shared<Features::Progression::Impl::ProgressionService>(bus, std::make_shared<MetaTests::SaveLoadSpy>());
    TutorialConditions conditions;
};

TEST_F(TutorialPassTest, TheHandShowsOnlyBetweenThePrerequisiteAndTheConditionsOwnStep) {
    struct Case {
        std::vector<std::string> executed;
        bool shown;
    };
    // The last case has the tutorial's own step done without its prerequisite, which keeps the
    // hand hidden just as having both does.
    const std::vector<Case> cases = {
        {{}, false},
        {{"intro_done"}, true},
        {{"intro_done", "tower_built"}, false},
        {{"tower_built"}, false},
    };
    for (const Case& c : cases) {
        progression->LoadProgressionEvents(); // nothing stored: a clean slate
        for (const std::string& id : c.executed) {
            progression->ReportSingleProgressionEventExecuted(id);
        }
        // One hand serves all cases. The third follows the case that showed it, so the pass must
        // also hide a hand that is no longer wanted.
        DefaultTutorialHand::RunTutorialPass(conditions, Engine::Ref<DefaultTutorialHand>(hand), progression);
        const std::string context = "executed: " + std::to_string(c.executed.size()) + " first: " +
                                    (c.executed.empty() ? "" : c.executed.front());
        EXPECT_EQ(hand->IsHandActive(), c.shown) << context;
        EXPECT_EQ(PointersShown(), c.shown) << context;
        // The pass records the hand-shown step only when it shows the hand; recording it in the
        // other cases would claim something the player never saw.
        EXPECT_EQ(progression->IsSingleProgressionIdExecuted("tower_hand_shown"), c.shown) << context;
    }
}

TEST_F(TutorialPassTest, WithoutALocatorNoConditionNeedsToBeExecuted) {
    progression->ReportSingleProgressionEventExecuted("intro_done");
    // Shows that the condition is met while the locator exists, so the false below can only come
    // from its removal.
    EXPECT_TRUE(conditions.NeedToBeExecuted());

    Engine::Object::Destroy(Engine::GameObject::Find("Locator"));
    driver.Step(1);
    EXPECT_FALSE(conditions.NeedToBeExecuted());
    EXPECT_FALSE(conditions.Executed());
}

TEST_F(TutorialPassTest, AnEmptyPrerequisiteNeverNeedsToBeExecuted) {
    // Reporting an empty id does not fulfil an empty prerequisite, so a record without one never
    // asks for its hand, even though its own step is still open.
    progression->ReportSingleProgressionEventExecuted("");
    TutorialConditions noPrerequisite;
    noPrerequisite.SetIds("", "tower_built", "hand");
    EXPECT_FALSE(noPrerequisite.NeedToBeExecuted());
}

} // namespace
