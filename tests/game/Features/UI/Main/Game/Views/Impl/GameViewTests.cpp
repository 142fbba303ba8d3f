/*
 * Opens a GameView from an inline prefab and checks what the player would see as events, time and
 * clicks arrive. Data enters in two ways: through the view arguments at opening and through events
 * published on the bus. The results are read from the child objects by path. Tests of the banners
 * and the team button also change the global time scale to show that these timers follow game
 * time, and put it back to 1 before they run on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Core/Services/Text/TextMask.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/UI/Main/Game/Components/ButtonWithTimerComponent.h"
#include "Features/UI/Main/Game/Views/Impl/GameView.h"
#include "Features/UI/Main/MainViewFixture.h"
#include "Features/UI/Popups/InGameSettings/Views/Impl/InGameSettingsPopupView.h"
#include "engine/Time/Time.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

using Features::GameLevel::Data::WaveType;
using Features::UI::Main::Game::Views::Impl::GameView;
using namespace Features::Events::GlobalEvents;

namespace {

// The authored state differs on purpose from what the tests expect after opening: the Boss banner
// starts active, the button's Progress starts inactive and the experience text reads "authored". A
// check therefore passes only if the view itself made the change. Object references use paths that
// begin with the root's name, GameView.
const char* const GameViewPrefab = R"({"root": {"name": "GameView", "rect": true, "components": [
  {"type": "GameView", "fields": {
     "_currentWaveTimer": {"object": "GameView/WaveTimer"},
     "_currentWaveTextMask": {"object": "GameView/WaveNumber", "component": "TextMask"},
     "_experienceView": {"object": "GameView/Experience"},
     "_spawnPlayerTeamButton": {"object": "GameView/SpawnTeam"},
     "_inGameSettingsButton": {"object": "GameView/Settings"}}}],
 "children": [
   {"name": "WaveTimer", "rect": true, "components": [{"type": "Text", "fields": {"text": "--:--"}}]},
   {"name": "WaveNumber", "rect": true, "components": [{"type": "Text"}, {"type": "TextMask", "fields": {"_mask": "## / ##"}}]},
   {"name": "Experience", "rect": true, "components": [{"type": "ExperienceViewComponent", "fields": {
       "_experienceBar": {"object": "GameView/Experience/Bar"},
       "_experienceText": {"object": "GameView/Experience/Numbers"},
       "_levelText": {"object": "GameView/Experience/Level", "component": "TextMask"}}}],
    "children": [
      {"name": "Bar", "rect": true, "components": [{"type": "Slider"}]},
      {"name": "Numbers", "rect": true, "components": [{"type": "Text", "fields": {"text": "authored"}}]},
      {"name": "Level", "rect": true, "components": [{"type": "Text"}, {"type": "TextMask", "fields": {"_mask": "##"}}]}]},
   {"name": "SpawnTeam", "rect": true, "components": [{"type": "ButtonWithTimerComponent", "fields": {
       "_button": {"object": "GameView/SpawnTeam/Button"},
       "_timerProgress": {"object": "GameView/SpawnTeam/Progress", "component": "Image"}}}],
    "children": [
      {"name": "Button", "rect": true, "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Progress", "rect": true, "active": false, "components": [{"type": "Image", "fields": {"type": "Filled"}}]}]},
   {"name": "Settings", "rect": true, "components": [{"type": "Image"}, {"type": "Button"}]},
   {"name": "Banners", "rect": true, "children": [
      {"name": "Boss", "rect": true, "components": [{"type": "WaveViewComponent", "fields": {"_waveType": "WaveBoss"}}]},
      {"name": "Default", "rect": true, "active": false, "components": [{"type": "WaveViewComponent"}]}]}]}})";

class GameViewTest : public MainViewTests::MainViewTest {
  protected:
    GameView* OpenWithData(int level, float experience, float toNext) {
        return Open<GameView>(GameViewPrefab,
                              Features::ViewManagement::MakeViewArguments(
                                  GameView::GameViewData::Create(level, experience, toNext)));
    }
    // Paths here are relative to the view, so they leave out the leading "GameView/" that the
    // prefab's references carry.
    static std::string TextAt(const GameView& view, const std::string& path) {
        return Part<Engine::Text>(view, path)->text();
    }
    // Reads the object's own flag, so an inactive parent would not show up in the result.
    static bool ActiveAt(const GameView& view, const std::string& path) {
        return view.transform().Find(path)->gameObject().activeSelf();
    }
    static Engine::Button* SpawnButton(const GameView& view) { return Part<Engine::Button>(view, "SpawnTeam/Button"); }
};

TEST(GameViewWaveTimer, ShowsWholeMinutesAndSecondsLeft) {
    struct Case {
        float timeLeft;
        const char* text;
    };
    // Fractions are dropped, so 75.9 gives 1 * 60 + 15, or 01:15, and 59.99 does not round up to a
    // minute. Minutes are not carried into hours. Negative and NaN times show 00:00, and 1e30 is
    // held at the largest 32-bit int: 2147483647 = 35791394 * 60 + 7.
    const Case cases[] = {{0.0f, "00:00"},     {59.99f, "00:59"}, {75.9f, "01:15"},
                          {3600.0f, "60:00"},  {-3.0f, "00:00"},  {std::numeric_limits<float>::quiet_NaN(), "00:00"},
                          {1e30f, "35791394:07"}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameView::WaveTimerText(c.timeLeft), c.text) << c.timeLeft;
    }
}

TEST_F(GameViewTest, OpeningDataSetsTheExperienceAndOtherArgumentsLeaveTheTemplateAlone) {
    GameView* withData = OpenWithData(3, 14.5f, 15.0f);
    EXPECT_EQ(TextAt(*withData, "Experience/Numbers"), "14 / 15");
    EXPECT_EQ(TextAt(*withData, "Experience/Level"), "3");

    // An int is not GameViewData, so the view opens without touching the prefab's text.
    GameView* withOther = Open<GameView>(GameViewPrefab, Features::ViewManagement::MakeViewArguments(3));
    EXPECT_EQ(TextAt(*withOther, "Experience/Numbers"), "authored");
}

TEST_F(GameViewTest, BusEventsUpdateTheDisplayUntilItIsDestroyed) {
    GameView* view = OpenWithData(1, 0.0f, 15.0f);
    bus->Publish(WaveTimerUpdatedEvent(75.9f));
    bus->Publish(InGameStatsUpdatedEvent(2, 16.0f, 17.25f));
    // The wave index counts from zero and the display from one, so index 0 of 5 reads "1 / 5".
    bus->Publish(WaveStartedEvent(WaveType::Default, 5.0f, 0, 5));
    EXPECT_EQ(TextAt(*view, "WaveTimer"), "01:15");
    EXPECT_EQ(TextAt(*view, "Experience/Numbers"), "16 / 17");
    EXPECT_EQ(TextAt(*view, "Experience/Level"), "2");
    EXPECT_EQ(TextAt(*view, "WaveNumber"), "1 / 5");

    Engine::Object::Destroy(&view->gameObject());
    // The destruction takes effect during the step, so the events published next arrive when the
    // view is gone. A subscription left on the bus would then call into a destroyed view.
    driver.Step();
    bus->Publish(WaveTimerUpdatedEvent(10.0f));
    bus->Publish(WaveStartedEvent(WaveType::Default, 5.0f, 1, 5));
    driver.Step();
    EXPECT_FALSE(LogHas(Engine::LogLevel::Error, ""));
}

TEST_F(GameViewTest, ABannerShowsOnlyForItsWaveKindForTheTitleDuration) {
    GameView* view = OpenWithData(1, 0.0f, 15.0f);
    // The prefab has this banner active, so opening the view must have hidden it.
    EXPECT_FALSE(ActiveAt(*view, "Banners/Boss")) << "no banner shows before a wave starts";

    // The second argument is the title duration in seconds, the time a banner stays up.
    bus->Publish(WaveStartedEvent(WaveType::Default, 1.0f, 0, 3));
    EXPECT_FALSE(ActiveAt(*view, "Banners/Boss"));
    EXPECT_TRUE(ActiveAt(*view, "Banners/Default"));

    bus->Publish(WaveStartedEvent(WaveType::WaveBoss, 1.0f, 1, 3));
    EXPECT_TRUE(ActiveAt(*view, "Banners/Boss"));
    Engine::Time::SetTimeScale(0.0f);
    // With the time scale at 0 these steps add no game time, so the one-second title must not run
    // out however many there are.
    driver.Step(120);
    EXPECT_TRUE(ActiveAt(*view, "Banners/Boss")) << "the title time stands still while paused";
    Engine::Time::SetTimeScale(1.0f);
    // Slightly longer than the title of 1.0 second. By now the Default banner's time is over as
    // well, so both must be hidden.
    driver.RunForSeconds(1.1);
    EXPECT_FALSE(ActiveAt(*view, "Banners/Boss"));
    EXPECT_FALSE(ActiveAt(*view, "Banners/Default"));
}

TEST_F(GameViewTest, TheTeamButtonCoolsDownForFifteenSecondsOfGameTimeAndEachPressPublishesAndRestarts) {
    // Counting starts before the view opens, so a press published during opening would also be
    // noticed.
    auto presses = Count<SpawnOurTeamButtonClickedEvent>();
    GameView* view = OpenWithData(1, 0.0f, 15.0f);
    Engine::Image* progress = Part<Engine::Image>(*view, "SpawnTeam/Progress");
    // The cooldown already runs when the view opens; the first press has to wait like the later
    // ones.
    EXPECT_FALSE(SpawnButton(*view)->interactable());
    EXPECT_TRUE(progress->gameObject().activeSelf());

    driver.RunForSeconds(7.5);
    // Half of the 15 seconds has passed. The tolerance of 0.02 equals 0.3 seconds of cooldown,
    // which absorbs the length of single steps.
    EXPECT_NEAR(progress->fillAmount(), 0.5f, 0.02f);
    Engine::Time::SetTimeScale(0.0f);
    driver.Step(600);
    Engine::Time::SetTimeScale(1.0f);
    driver.RunForSeconds(7.0);
    // Game time is now 7.5 + 7.0 = 14.5 seconds, just short of 15. Had the paused steps counted,
    // the button would be ready by now. The next 0.6 seconds bring it to 15.1.
    EXPECT_FALSE(SpawnButton(*view)->interactable()) << "a pause lengthens the wait";
    driver.RunForSeconds(0.6);
    EXPECT_TRUE(SpawnButton(*view)->interactable());
    EXPECT_FALSE(progress->gameObject().activeSelf());

    SpawnButton(*view)->onClick().Invoke();
    EXPECT_EQ(presses->count, 1);
    EXPECT_FALSE(SpawnButton(*view)->interactable());
    // The fill is back at its full value right after the press, without a step in between, so the
    // bar drains from 1 to 0 over the cooldown.
    EXPECT_FLOAT_EQ(progress->fillAmount(), 1.0f);
}

TEST_F(GameViewTest, TheSettingsButtonOpensTheInBattleSettingsPopup) {
    GameView* view = OpenWithData(1, 0.0f, 15.0f);
    Click(*view, "Settings");
    // An assertion, because the next check reads the first element and would run past the end of
    // an empty list. It also rules out a popup opened twice by one click.
    ASSERT_EQ(viewManager->opened.size(), 1u);
    EXPECT_EQ(viewManager->opened[0],
              std::type_index(typeid(Features::UI::Popups::InGameSettings::Views::Impl::InGameSettingsPopupView)));
}

} // namespace
