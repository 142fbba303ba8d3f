/*
 * Exercises a slider through its setters and then through a scripted pointer drag. The fixture's
 * listener appends each announced value to `changes`, so a test can compare the sequence of
 * announcements as well as the final value. The bar's left edge stands for the lowest value and
 * its right edge for the highest.
 */
#include "UITestSupport.h"
#include "engine/Input/InputScript.h"
#include "engine/UI/RectLayout.h"
#include "engine/UI/Slider.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Engine;

namespace {

// A 200-wide bar in the middle of the screen (100..300) with a fill that covers the value.
class SliderTest : public UITests::UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        Image& background = ImageAt("Bar", root(), {}, {200.0f, 20.0f});
        slider = background.gameObject().AddComponent<Slider>();
        RectTransform& fill = Element("Fill", background.transform());
        fill.SetSizeDelta(Vector2::zero());
        fill.gameObject().AddComponent<Image>();
        slider->SetFillRect(&fill);
        slider->onValueChanged().AddListener([this](float value) { changes.push_back(value); });
    }

    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedRoundedAndAnnouncedOnlyWhenItChanges) {
    slider->SetMaxValue(10.0f);
    // 12 clamps to 10 and is announced, the second 10 is no change, 3.4 rounds to 3, and -1 clamps
    // to 0 silently.
    slider->SetValue(12.0f);
    slider->SetValue(10.0f);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    slider->SetValueWithoutNotify(-1.0f);

    EXPECT_EQ(changes, (std::vector<float>{10.0f, 3.0f}));
    EXPECT_EQ(slider->value(), 0.0f);
}

TEST_F(SliderTest, FillCoversTheValueAndDraggingSetsIt) {
    slider->SetValue(0.25f);
    driver.Step();
    const RectTransform& fill = *slider->fillRect();
    EXPECT_EQ(RectLayout::GetScreenRect(fill), Rect(100.0f, 140.0f, 50.0f, 20.0f));

    InputScript script;
    // x 150 is (150 - 100) / 200 = 0.25, the value already set; two moves of 50 pixels give 0.5
    // and 0.75.
    script.DragAt(driver.Frames() + 1, {150.0f, 150.0f}, {250.0f, 150.0f}, 2);
    script.Attach(driver);
    driver.Step(5);

    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_EQ(changes.size(), 3u); // 0.25 (set), then 0.5, 0.75 while dragging; the press changed nothing
}

} // namespace
