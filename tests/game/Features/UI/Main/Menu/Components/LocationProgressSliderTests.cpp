/*
 * Checks how the menu's level track places its markers, shows chests and moves its slider. The
 * fixture builds a track 800 units wide by hand, with separate templates for the first, inner and
 * last marker. Each test calls Initialize with a level count, the current and previous level, a
 * chest map and a completion callback. A previous level of INT_MAX means there is no advance to
 * play, so the slider is set at once; a real one starts the feedback and slide, which need frames
 * from the driver.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "Features/UI/Main/MainViewFixture.h"
#include "Features/UI/Main/Menu/Components/LocationProgressSlider.h"
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"

using Features::UI::Main::Menu::Components::LevelMarker;
using Features::UI::Main::Menu::Components::LocationProgressSlider;

namespace {

// Builds a marker template whose root carries the given name. The name also begins each object
// path in the fields, because those paths start at the root. The Done feedback lasts 0.5 seconds,
// which the advance test has to wait out.
std::string MarkerPrefab(const std::string& name) {
    return R"({"root": {"name": ")" + name + R"(", "rect": true, "components": [{"type": "LevelMarker", "fields": {
        "_chestContainer": {"object": ")" + name + R"(/Chest"},
        "_chestImage": {"object": ")" + name + R"(/Chest", "component": "Image"},
        "_levelDoneFeedback": {"object": ")" + name + R"(/Done", "component": "FeedbackPlayer"}}}],
      "children": [
        {"name": "Chest", "rect": true, "components": [{"type": "Image"}]},
        {"name": "Done", "components": [{"type": "FeedbackPlayer", "fields": {"feedbacks": [
            {"type": "ScaleFeedback", "fields": {"timing": {"duration": 0.5}}}]}}]}]}})";
}

class LocationProgressSliderTest : public MainViewTests::MainViewTest {
  protected:
    Engine::GameObject* containerObject = Engine::GameObject::CreateUI("Track");
    Engine::Slider* slider = Engine::GameObject::CreateUI("Slider")->AddComponent<Engine::Slider>();
    LocationProgressSlider* track = Engine::GameObject::CreateUI("Location")->AddComponent<LocationProgressSlider>();
    Engine::Sprite* chest = Engine::CreateObject<Engine::Sprite>();

    void SetUp() override {
        // The width of 800 gives round positions: five markers stand 800 / 4 = 200 apart.
        auto* container = dynamic_cast<Engine::RectTransform*>(&containerObject->transform());
        container->SetSizeDelta({800.0f, 20.0f});
        auto marker = [](const std::string& name) {
            return Engine::PrefabRef<LevelMarker>(
                MainViewTests::ReadPrefab(MarkerPrefab(name), "Tests/" + name + ".prefab.json"));
        };
        // The inner template comes first in the argument list, ahead of the first and last ones.
        track->SetParts(marker("Inner"), marker("First"), marker("Last"), chest, container, slider);
    }

    // Lists positions in the order of Markers(), which runs from the first level to the last.
    std::vector<float> MarkerXs() const {
        std::vector<float> xs;
        for (const auto& marker : track->Markers()) {
            xs.push_back(dynamic_cast<Engine::RectTransform*>(&marker->transform())->anchoredPosition().x);
        }
        return xs;
    }
    std::vector<std::string> MarkerNames() const {
        std::vector<std::string> names;
        for (const auto& marker : track->Markers()) {
            names.push_back(marker->gameObject().name());
        }
        return names;
    }
    static bool HasChest(const LevelMarker& marker) {
        return marker.transform().Find("Chest")->gameObject().activeSelf();
    }
};

TEST_F(LocationProgressSliderTest, MarkersSpreadAlongTheTrackAndTheSliderStandsOnTheCurrentOne) {
    struct Case {
        int levels;
        int current;
        std::vector<float> xs;
        float slider;
    };
    // The slider stands at current / (levels - 1), so level 2 of 5 gives 2 / 4 = 0.5. With one
    // level or none the track still has its two end markers and the slider rests at 0, which
    // avoids a division by zero. A current level outside the range is held to the ends: 9 gives
    // 1.0 and -3 gives 0.0.
    const std::vector<Case> cases = {{5, 2, {0.0f, 200.0f, 400.0f, 600.0f, 800.0f}, 0.5f},
                                     {1, 0, {0.0f, 800.0f}, 0.0f},
                                     {0, 0, {0.0f, 800.0f}, 0.0f},
                                     {5, 9, {0.0f, 200.0f, 400.0f, 600.0f, 800.0f}, 1.0f},
                                     {5, -3, {0.0f, 200.0f, 400.0f, 600.0f, 800.0f}, 0.0f}};
    for (const Case& c : cases) {
        track->Initialize(c.levels, c.current, INT_MAX, {}, nullptr);
        EXPECT_EQ(MarkerXs(), c.xs) << c.levels << " levels";
        EXPECT_FLOAT_EQ(slider->value(), c.slider) << c.levels << " levels, current " << c.current;
        driver.Step();
    }
    // The five rebuilds made 5 + 2 + 2 + 5 + 5 = 19 markers in all, so finding 5 shows that just
    // the last set remains.
    EXPECT_EQ(containerObject->GetComponentsInChildren<LevelMarker>().size(), 5u) << "a rebuild drops the old markers";
    EXPECT_EQ(MarkerNames().front(), "First(Clone)");
    EXPECT_EQ(MarkerNames().back(), "Last(Clone)");
    EXPECT_EQ(MarkerNames()[2], "Inner(Clone)");
}

TEST_F(LocationProgressSliderTest, ChestsShowOnlyOnLevelsWithRewards) {
    // Both reward lists are empty on purpose of the check: a level's key in the map is enough to
    // show its chest.
    track->Initialize(5, 0, INT_MAX, {{0, {}}, {3, {}}}, nullptr);
    for (int i = 0; i < 5; ++i) {
        const LevelMarker& marker = *track->Markers()[i];
        EXPECT_EQ(HasChest(marker), i == 0 || i == 3) << "marker " << i;
        const auto* image = marker.transform().Find("Chest")->gameObject().GetComponent<Engine::Image>();
        EXPECT_EQ(image->sprite().TryGet() == chest, i == 0 || i == 3) << "marker " << i;
    }
}

TEST_F(LocationProgressSliderTest, AnAdvancePlaysTheDoneLevelsFeedbackThenSlidesFromItToTheCurrentLevel) {
    // No marker of a five-level track stands at 0.9, so an unchanged value proves that nothing has
    // moved the slider yet.
    slider->SetValue(0.9f);
    int completions = 0;
    track->Initialize(5, 2, 1, {}, [&completions] { ++completions; });
    // Marker 1 belongs to the previous level, the one just finished, so its feedback plays and not
    // that of level 2.
    auto* done = track->Markers()[1]->transform().Find("Done")->gameObject().GetComponent<Engine::FeedbackPlayer>();
    EXPECT_TRUE(done->IsPlaying());
    EXPECT_FLOAT_EQ(slider->value(), 0.9f) << "the slider waits for the feedback";

    // Waits for the feedback to end, for at most 120 frames, then runs two more so that the slide
    // is under way. It starts from the finished level at 1 / 4 = 0.25 and must not have reached 2
    // / 4 = 0.5, nor may the callback have run.
    driver.RunUntil([&] { return !done->IsPlaying(); }, 120);
    driver.Step(2);
    EXPECT_GE(slider->value(), 0.25f);
    EXPECT_LT(slider->value(), 0.5f);
    EXPECT_EQ(completions, 0);

    driver.RunForSeconds(1.1);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(completions, 1);
}

// No frame is run between Initialize and the checks, so both the slider value and the callback
// must be done within the call.
TEST_F(LocationProgressSliderTest, WithoutAnAdvanceTheSliderIsSetAtOnceAndTheCallbackRuns) {
    int completions = 0;
    track->Initialize(5, 2, INT_MAX, {}, [&completions] { ++completions; });
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(completions, 1);
}

} // namespace
