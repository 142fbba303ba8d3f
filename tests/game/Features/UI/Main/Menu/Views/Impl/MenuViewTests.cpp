/*
 * Opens the main menu from a small inline prefab and checks what it shows, reports and sends. The
 * fixture prepares a fixed location and game settings with one tutorial hand condition; OpenMenu
 * injects both before the view wakes and then runs one frame, in which the menu fills itself in.
 * Tests therefore change the progression, location or settings before they call OpenMenu. Results
 * are read from the texts, the slider, the recorded progression steps, the opened views and the
 * event counter. The chest map and the null check are tested without opening a menu.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "Features/Events/GlobalEvents.h"
#include "Features/GameCore/Locations/ILocationManagementService.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/GameLevel/Data/LevelSettings.h"
#include "Features/Money/Data/CurrencySetting.h"
#include "Features/GameLevel/Data/WorldSettings.h"
#include "Features/UI/Main/MainViewFixture.h"
#include "Features/UI/Main/Menu/Views/Impl/MenuView.h"
#include "Features/UI/Popups/InMenuSettings/Views/Impl/InMenuSettingsPopupView.h"
#include "Features/Progression/ProgressionClasses.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

using Features::GameLevel::Data::GameSettings;
using Features::GameLevel::Data::LevelSettings;
using Features::Money::Data::Reward;
using Features::GameLevel::Data::WorldSettings;
using Features::UI::Main::Menu::Views::Impl::MenuView;

namespace {

// A location whose answers a test can set through its fields. The default previous index of
// INT_MAX means no advance, so the menu sets its slider at once and a single frame is enough to
// read it. The world is returned by address, so this object has to outlive the view's use of it.
struct FixedLocation final : Features::GameCore::Locations::ILocationManagementService {
    WorldSettings world;
    Engine::Ref<LevelSettings> level;
    int current = 0;
    int previous = INT_MAX;
    int CurrentLevelIndex() const override { return current; }
    int PreviousLevelIndex() const override { return previous; }
    int CurrentWorldIndex() const override { return 0; }
    const WorldSettings* CurrentWorldSettings() const override { return &world; }
    Engine::Ref<LevelSettings> CurrentLevelSettings() const override { return level; }
    void GoToNextLevel() override {}
    void LoadLocation() override {}
    void SaveLocation() override {}
};

// Object paths in the fields start at the root name, Menu. The hand's pointer begins inactive, so
// seeing it active proves that the menu turned it on. The track has a container and a slider but
// no marker templates, which is enough for tests that read just the slider.
const char* const MenuPrefab = R"({"root": {"name": "Menu", "rect": true, "components": [{"type": "MenuView", "fields": {
  "_worldName": {"object": "Menu/World", "component": "Text"},
  "_levelName": {"object": "Menu/Level", "component": "Text"},
  "_startGameButton": {"object": "Menu/Start", "component": "Button"},
  "_settingsPopupButton": {"object": "Menu/Settings", "component": "Button"},
  "_menuTutorialHand": {"object": "Menu/Hand"},
  "_locationProgressSlider": {"object": "Menu/Track"}}}],
 "children": [
   {"name": "World", "rect": true, "components": [{"type": "Text"}]},
   {"name": "Level", "rect": true, "components": [{"type": "Text"}]},
   {"name": "Start", "rect": true, "components": [{"type": "Image"}, {"type": "Button"}]},
   {"name": "Settings", "rect": true, "components": [{"type": "Image"}, {"type": "Button"}]},
   {"name": "Hand", "rect": true, "components": [{"type": "DefaultTutorialHand", "fields": {
       "_tutorialHands": [{"object": "Menu/Hand/Pointer"}]}}],
    "children": [{"name": "Pointer", "rect": true, "active": false}]},
   {"name": "Track", "rect": true, "components": [{"type": "LocationProgressSlider", "fields": {
       "_sliderContainer": {"object": "Menu/Track/Container"}, "_slider": {"object": "Menu/Track/Slider"}}}],
    "children": [
      {"name": "Container", "rect": true, "transform": {"sizeDelta": [800, 20]}},
      {"name": "Slider", "rect": true, "components": [{"type": "Slider"}]}]}]}})";

class MenuViewTest : public MainViewTests::MainViewTest {
  protected:
    std::shared_ptr<FixedLocation> location = std::make_shared<FixedLocation>();
    Engine::Ref<GameSettings> gameSettings;

    MenuViewTest() {
        Features::Progression::RegisterProgressionClasses();
        auto* level = Engine::CreateObject<LevelSettings>();
        level->SetLevelName("Meadow 3");
        // Four references to one settings object: the count sets the scale of the track, and
        // current level 2 then stands at 2 / (4 - 1).
        std::vector<Engine::Ref<LevelSettings>> levels(4, Engine::Ref<LevelSettings>(level));
        location->world = WorldSettings("Green Vale", levels);
        location->level = level;
        location->current = 2;
        gameSettings = Engine::CreateObject<GameSettings>();
        Features::Progression::Data::TutorialConditions hand;
        // The hand is due once the first id has been executed and as long as the second has not;
        // the third is reported when the hand is shown. The tests below go through both outcomes.
        hand.SetIds("first_win", "battle_started", "menu_hand_shown");
        Features::GameLevel::Data::TutorialSettings tutorial;
        tutorial.SetOpenMenuGenericProgressionId("menu_opened");
        tutorial.SetShowHandOnMenuTutorialConditions({hand});
        gameSettings->SetTutorialSettings(std::move(tutorial));
        MainViewTests::MakeLocator(progression, bus, std::make_shared<MainViewTests::ScriptedTouch>(),
                                   std::make_shared<MainViewTests::IdleTime>());
    }

    // Reads location and gameSettings when it is called, so a test that wants other values must
    // assign them first. The step at the end runs the menu's first frame, without which the texts
    // and reports would not be there to check.
    MenuView* OpenMenu() {
        MenuView* menu = Open<MenuView>(MenuPrefab, {}, [this](MenuView& view) {
            view.Construct(location);
            view.SetGameSettings(gameSettings);
        });
        driver.Step();
        return menu;
    }
    static bool PointerShown(const MenuView& menu) {
        return menu.transform().Find("Hand/Pointer")->gameObject().activeSelf();
    }
};

TEST_F(MenuViewTest, TheFirstFrameShowsTheLocationReportsTheMenuStepsAndSetsTheTrack) {
    progression->executed = {"first_win"};
    MenuView* menu = OpenMenu();
    EXPECT_EQ(Part<Engine::Text>(*menu, "World")->text(), "Green Vale");
    EXPECT_EQ(Part<Engine::Text>(*menu, "Level")->text(), "Meadow 3");
    // The comparison includes the order: opening the menu is reported before the hand.
    EXPECT_EQ(progression->reported, (std::vector<std::string>{"menu_opened", "menu_hand_shown"}));
    EXPECT_TRUE(PointerShown(*menu));
    EXPECT_FLOAT_EQ(Part<Engine::Slider>(*menu, "Track/Slider")->value(), 2.0f / 3.0f);
}

// The second id, battle_started, has been executed as well, so the hand is no longer due. Opening
// the menu is still reported, because that step does not depend on the hand condition.
TEST_F(MenuViewTest, AHandConditionThatIsNotDueHidesTheHandAndReportsNothingForIt) {
    progression->executed = {"first_win", "battle_started"};
    MenuView* menu = OpenMenu();
    EXPECT_EQ(progression->reported, (std::vector<std::string>{"menu_opened"}));
    EXPECT_FALSE(PointerShown(*menu));
}

TEST_F(MenuViewTest, WithoutGameSettingsTheMenuRunsNoTutorialButStillShowsTheLocation) {
    progression->executed = {"first_win"};
    // An empty reference reaches the view through SetGameSettings. The menu must log the error and
    // carry on, so the level name still appears while the tutorial part is left out.
    gameSettings = {};
    MenuView* menu = OpenMenu();
    EXPECT_TRUE(progression->reported.empty());
    EXPECT_FALSE(PointerShown(*menu));
    EXPECT_EQ(Part<Engine::Text>(*menu, "Level")->text(), "Meadow 3");
    EXPECT_TRUE(LogHas(Engine::LogLevel::Error, "no game settings"));
}

// BuildChestMap keys the rewards by level index and leaves out levels with an empty list as well
// as absent entries. Skipped levels keep their place in the count, so the fourth level stays at
// key 3 and does not move up to 1.
TEST_F(MenuViewTest, TheChestMapHoldsExactlyTheLevelsWithChestRewards) {
    auto* coins = Engine::CreateObject<Features::Money::Data::CurrencySetting>();
    auto level = [&](std::vector<Reward> chest) {
        auto* settings = Engine::CreateObject<LevelSettings>();
        settings->SetChestRewards(std::move(chest));
        return Engine::Ref<LevelSettings>(settings);
    };
    // Levels 0 and 3 carry chests; 1 has none, 2 is an absent entry.
    WorldSettings world("Chests", {level({Reward(coins, 50.0f)}), level({}), Engine::Ref<LevelSettings>(),
                                   level({Reward(coins, 20.0f), Reward(coins, 5.0f)})});
    const auto chests = MenuView::BuildChestMap(world);
    ASSERT_EQ(chests.size(), 2u);
    // Asserted rather than expected, because at() below would throw for a missing key.
    ASSERT_EQ(chests.count(0), 1u);
    ASSERT_EQ(chests.count(3), 1u);
    EXPECT_FLOAT_EQ(chests.at(0)[0].Amount(), 50.0f);
    ASSERT_EQ(chests.at(3).size(), 2u);
    // The second reward of level 3 is checked by position, so the order within a list has to be
    // kept.
    EXPECT_FLOAT_EQ(chests.at(3)[1].Amount(), 5.0f);
}

TEST_F(MenuViewTest, TheButtonsStartTheBattleOrOpenTheSettingsUntilTheMenuCloses) {
    // Subscribed before the menu opens, so a start event sent while opening would be counted too.
    auto starts = Count<Features::Events::GlobalEvents::BattleStartButtonClickedEvent>();
    MenuView* menu = OpenMenu();
    Click(*menu, "Settings");
    ASSERT_EQ(viewManager->opened.size(), 1u);
    // The view manager records the type of each view it is asked to open instead of opening it.
    EXPECT_EQ(viewManager->opened[0],
              std::type_index(typeid(Features::UI::Popups::InMenuSettings::Views::Impl::InMenuSettingsPopupView)));

    Click(*menu, "Start");
    EXPECT_EQ(starts->count, 1);
    // No frame runs between closing and the next click, so the button must already be cut off when
    // CloseView returns, not when the object is later destroyed.
    menu->CloseView();
    Click(*menu, "Start");
    EXPECT_EQ(starts->count, 1) << "a closing menu's start button reaches nothing";
}

// Construct is called directly on a bare component. FAIL is reached if nothing is thrown, and an
// exception of another type is not caught here, so it fails the test as well. The parameter name
// is compared so that the error points at the service that was absent.
TEST_F(MenuViewTest, AMissingLocationServiceIsRejectedByName) {
    Engine::GameObject* object = Engine::GameObject::CreateUI("Menu");
    MenuView* menu = object->AddComponent<MenuView>();
    try {
        menu->Construct(nullptr);
        FAIL() << "no error";
    } catch (const Engine::ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "locationManagementService");
    }
}

} // namespace
