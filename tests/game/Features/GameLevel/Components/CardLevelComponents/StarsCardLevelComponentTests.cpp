/*
 * Checks how a level number is turned into active flags on two parallel lists: stars with an index
 * below the level are lit, and the marker whose index equals the level is shown. The lists are
 * plain objects given to the widget before SetLevel, and only their flags are read back.
 */
#include "Features/GameLevel/Components/CardLevelComponents/StarsCardLevelComponent.h"
#include "Support/GameTest.h"
#include "engine/Objects/GameObject.h"

#include <gtest/gtest.h>
#include <vector>

using Features::GameLevel::Components::CardLevelComponents::StarsCardLevelComponent;

namespace {

class StarsCardLevelTest : public GameTests::GameTest {
  protected:
    // New objects start active, so an expected false proves that the widget switched the object
    // off.
    static std::vector<Engine::Ref<Engine::GameObject>> Objects(int count) {
        std::vector<Engine::Ref<Engine::GameObject>> objects;
        for (int i = 0; i < count; ++i) {
            objects.emplace_back(Engine::GameObject::Create("Item"));
        }
        return objects;
    }
    static std::vector<bool> Active(const std::vector<Engine::Ref<Engine::GameObject>>& objects) {
        std::vector<bool> active;
        for (const auto& object : objects) {
            active.push_back(object->activeSelf());
        }
        return active;
    }
};

TEST_F(StarsCardLevelTest, StarsLightBelowTheLevelAndTheMarkerAtTheLevelShows) {
    struct Case {
        int level;
        std::vector<bool> stars;
        std::vector<bool> markers;
    };
    // Level 0 lights nothing and marks index 0. Level 2 lights indexes 0 and 1 and marks index 2.
    // Level 5 lies beyond three entries, so all stars are lit and no marker matches.
    for (const Case& c :
         {Case{0, {false, false, false}, {true, false, false}}, Case{2, {true, true, false}, {false, false, true}},
          Case{5, {true, true, true}, {false, false, false}}}) {
        auto* widget = Engine::GameObject::Create("Level")->AddComponent<StarsCardLevelComponent>();
        const auto stars = Objects(3);
        const auto markers = Objects(3);
        widget->SetStars(stars);
        widget->SetTargetLevelStars(markers);

        widget->SetLevel(c.level);

        EXPECT_EQ(Active(stars), c.stars) << c.level;
        EXPECT_EQ(Active(markers), c.markers) << c.level;
    }
}

TEST_F(StarsCardLevelTest, WithoutStarsTheMarkersStayAsAuthoredAndDeadEntriesAreSkipped) {
    auto* widget = Engine::GameObject::Create("Level")->AddComponent<StarsCardLevelComponent>();
    const auto markers = Objects(2);
    widget->SetTargetLevelStars(markers);
    // With no stars set, SetLevel leaves the markers alone; otherwise marker 1 would have been
    // switched off at level 0.
    widget->SetLevel(0);
    EXPECT_EQ(Active(markers), (std::vector<bool>{true, true}));

    auto stars = Objects(2);
    // The step carries out the destruction, so the list holds a dead first entry. At level 2 the
    // widget must pass over it and still light index 1; neither of the two markers has index 2, so
    // both go off.
    Engine::Object::Destroy(stars[0].Get());
    driver.Step(1);
    widget->SetStars(stars);
    widget->SetLevel(2);
    EXPECT_TRUE(stars[1]->activeSelf());
    EXPECT_EQ(Active(markers), (std::vector<bool>{false, false}));
}

} // namespace
