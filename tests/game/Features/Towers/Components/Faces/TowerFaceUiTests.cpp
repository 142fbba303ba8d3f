/*
 * Checks the order in which a UI face fires its animator triggers. Record polls the triggers
 * before each frame and clears those it finds, which turns the animator's state into a list of
 * names that the tests compare with the authored order.
 */
#include "Features/Towers/Components/Faces/FaceTestSupport.h"
#include "Features/Towers/Components/Faces/TowerFaceUi.h"
#include "Support/GameTest.h"
#include "engine/Time/Time.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Features::Towers::Components::Faces::TowerFaceExpression;
using Features::Towers::Components::Faces::TowerFaceUi;

namespace {

class TowerFaceUiTest : public GameTests::GameTest {
  protected:
    const std::vector<std::string> names{"A", "B", "C"};
    Engine::GameObject* object = Engine::GameObject::Create("FaceUi");
    Core::Components::Animations::Impl::AnimatorHelper* helper =
        TowerTests::MakeFaceAnimator(*object, names, Engine::AnimatorControllerParameterType::Trigger);

    /// The triggers fired while running `frames` frames, in order.
    std::vector<std::string> Record(int frames) {
        std::vector<std::string> fired;
        for (int i = 0; i < frames; ++i) {
            for (const std::string& name : names) {
                // A fired trigger reads as true until it is reset. Without the reset below, one
                // firing would be listed again on later frames.
                if (helper->Animator()->GetBool(name)) {
                    fired.push_back(name);
                    helper->Animator()->ResetTrigger(name);
                }
            }
            driver.Step();
        }
        return fired;
    }
};

TEST_F(TowerFaceUiTest, FirstCyclePlaysAuthoredOrderLaterCyclesShuffledAndPauseDoesNotStopIt) {
    auto* face = object->AddComponent<TowerFaceUi>();
    face->Assemble(helper, {{"A", 0.1f, 0.1f}, {"B", 0.1f, 0.1f}, {"C", 0.1f, 0.1f}});
    // Game time stands still from here on, so the face can advance only if its waits do not depend
    // on the time scale.
    Engine::Time::SetTimeScale(0.0f);
    // At 60 frames a second 0.1 s is 6 frames, so 12 expressions take 72 frames; 3 more are spare.
    const std::vector<std::string> fired = Record(6 * 12 + 3);
    ASSERT_GE(fired.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(fired.begin(), fired.begin() + 3), names);
    bool someCycleDiffers = false;
    for (std::size_t cycle = 1; cycle < 4; ++cycle) {
        std::vector<std::string> order(fired.begin() + static_cast<long>(cycle * 3),
                                       fired.begin() + static_cast<long>(cycle * 3 + 3));
        // Compared before the sort below destroys the order. One shuffle may happen to give A, B,
        // C again, so it is enough that one of the three cycles differs.
        someCycleDiffers = someCycleDiffers || order != names;
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, names) << "cycle " << cycle << " plays each expression once";
    }
    EXPECT_TRUE(someCycleDiffers) << "later cycles are shuffled";
}

TEST_F(TowerFaceUiTest, WithoutExpressionsPlaysNothingAndGivesTheFrameBack) {
    auto* face = object->AddComponent<TowerFaceUi>();
    face->Assemble(helper, {});
    // A routine that looped over the empty list without yielding would never let Step return, so
    // getting here at all is part of the check.
    EXPECT_TRUE(Record(10).empty());
}

} // namespace
