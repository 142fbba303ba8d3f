/*
 * Checks the experience display: the static text and bar calculations with plain numbers, then the
 * easing of a real Slider stepped by the driver.
 */
#include <gtest/gtest.h>

#include "Features/UI/Main/Game/Components/ExperienceViewComponent.h"
#include "Support/GameTest.h"
#include "engine/Objects/GameObject.h"
#include "engine/UI/Slider.h"

using Features::UI::Main::Game::Components::ExperienceViewComponent;

namespace {

TEST(ExperienceViewComponentNumbers, RoundHalfToEvenAndFillTheBarWithinZeroToOne) {
    struct Case {
        float experience;
        float toNext;
        const char* text;
        float target;
    };
    // Halves go to the even neighbour: 14.5 shows as 14, 2.5 as 2 and 3.5 as 4. The text keeps
    // overshoot such as 16 / 15 while the bar stops at 1, and the bar uses the unrounded values. A
    // zero or negative toNext gives an empty bar, not a division.
    const Case cases[] = {{14.5f, 15.0f, "14 / 15", 14.5f / 15.0f},
                          {16.0f, 15.0f, "16 / 15", 1.0f},
                          {2.5f, 3.5f, "2 / 4", 2.5f / 3.5f},
                          {5.0f, 0.0f, "5 / 0", 0.0f},
                          {5.0f, -2.0f, "5 / -2", 0.0f},
                          {-1.0f, 10.0f, "-1 / 10", 0.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(ExperienceViewComponent::ExperienceText(c.experience, c.toNext), c.text) << c.experience;
        EXPECT_FLOAT_EQ(ExperienceViewComponent::BarTarget(c.experience, c.toNext), c.target) << c.experience;
    }
}

class ExperienceViewComponentTest : public GameTests::GameTest {
  protected:
    Engine::Slider* bar = Engine::GameObject::CreateUI("Bar")->AddComponent<Engine::Slider>();
    ExperienceViewComponent* view = Engine::GameObject::CreateUI("Experience")->AddComponent<ExperienceViewComponent>();

    // Only the bar is wired; the two text parts stay empty.
    void SetUp() override { view->SetParts(bar, {}, {}); }
};

TEST_F(ExperienceViewComponentTest, ANewUpdateEasesOnFromWhereTheBarStands) {
    view->SetExperience(1, 10.0f, 10.0f);
    driver.Step(10);
    const float midway = bar->value();
    ASSERT_GT(midway, 0.1f);
    ASSERT_LT(midway, 1.0f);

    // The target drops from 1 to 0 while the first tween is still running. Two steps later the bar
    // must lie between 0 and midway, so the new tween starts from the current value.
    view->SetExperience(1, 0.0f, 10.0f);
    driver.Step(2);
    EXPECT_LT(bar->value(), midway) << "no jump to the first tween's end";
    EXPECT_GT(bar->value(), 0.0f);
    driver.RunForSeconds(0.6);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
}

} // namespace
