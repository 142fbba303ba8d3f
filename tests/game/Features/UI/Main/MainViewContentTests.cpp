/*
 * Loads the game's real view prefabs from the assets folder and checks that they work with the
 * view code. The fixture points the asset database at that folder and registers the component
 * classes before a test body loads anything. A view then follows one path: instantiate, inject
 * services, wake, receive data, run some frames, and have its texts and controls read by object
 * path. The last test only loads the dialogue prefabs, then reads dialogue settings from inline
 * text and passes them through the dialogue service.
 */
#include "Features/GameLevel/Data/GameSettings.h"
#include "engine/Assets/ContentReader.h"
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Features/Dialogue/Components/PhraseComponent.h"
#include "Features/Dialogue/DialogueClasses.h"
#include "Features/Dialogue/Services/Impl/DialogueService.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/GameCore/Locations/ILocationManagementService.h"
#include "Features/GameClasses.h"
#include "Features/GameLevel/Data/LevelSettings.h"
#include "Features/UI/Main/Game/Views/Impl/GameView.h"
#include "Features/UI/Main/MainViewFixture.h"
#include "Features/UI/Main/Menu/Components/LevelMarker.h"
#include "Features/UI/Main/Menu/Views/Impl/MenuView.h"
#include "Features/UI/MainViews/Game/Components/DialogueContainerComponent.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

using Features::GameLevel::Data::LevelSettings;
using Features::GameLevel::Data::WorldSettings;
using Features::UI::Main::Game::Views::Impl::GameView;
using Features::UI::Main::Menu::Components::LevelMarker;
using Features::UI::Main::Menu::Views::Impl::MenuView;

namespace {

// Describes a player who has just moved from level 0 to level 1 of the first world, which gives
// the menu's track an advance to play. CurrentWorldSettings hands out the address of the member,
// so this object must live as long as a view uses it. The test fills in world and level before it
// opens the view.
struct ShippedLocation final : Features::GameCore::Locations::ILocationManagementService {
    WorldSettings world;
    Engine::Ref<LevelSettings> level;
    int CurrentLevelIndex() const override { return 1; }
    int PreviousLevelIndex() const override { return 0; }
    int CurrentWorldIndex() const override { return 0; }
    const WorldSettings* CurrentWorldSettings() const override { return &world; }
    Engine::Ref<LevelSettings> CurrentLevelSettings() const override { return level; }
    void GoToNextLevel() override {}
    void LoadLocation() override {}
    void SaveLocation() override {}
};

class MainViewContentTest : public MainViewTests::MainViewTest {
  protected:
    // The asset root is static state, set here so that test bodies can load by paths relative to
    // the assets folder.
    MainViewContentTest() {
        Engine::AssetDatabase::SetRoot(std::string(VELMORINE_SOURCE_DIR) + "/assets");
        Features::RegisterGameClasses();
        Features::UI::Main::RegisterMainViewClasses();
        Features::Dialogue::RegisterDialogueClasses();
    }
    // The root would outlive this fixture, so it is put back for tests that run later in the same
    // process.
    ~MainViewContentTest() override { Engine::AssetDatabase::SetRoot(Engine::AssetDatabase::DefaultRoot); }

    // Does for a prefab file what Open in the base fixture does for prefab text. Base services and
    // beforeAwake run while the construction scope is open, SetData only after it has closed. A
    // view's own injection therefore belongs in beforeAwake; after this call returns it would come
    // too late.
    template <typename View>
    View* OpenShipped(const std::string& path, const Features::ViewManagement::ViewArguments& args,
                      const std::function<void(View&)>& beforeAwake = nullptr) {
        View* view = nullptr;
        {
            Engine::ConstructionScope scope;
            view = Engine::Instantiate<View>(*Engine::AssetDatabase::Load<Engine::Prefab>(path));
            // The qualified name picks the base class's Construct. MenuView declares a Construct
            // of its own for the location service, which would hide this one in an unqualified
            // call.
            view->Features::ViewManagement::ABaseViewComponent::Construct(bus, viewManager, progression,
                                                                          std::make_shared<MainViewTests::IdleTime>());
            if (beforeAwake) {
                beforeAwake(*view);
            }
        }
        view->SetData(args);
        return view;
    }
};

// The wave index in the event counts from zero, so 1 of 6 must read "Wave 2/6", and the experience
// values 12.0 and 30.0 must appear without decimals. A boss wave turns on its own banner and
// leaves the default one off.
TEST_F(MainViewContentTest, TheShippedBattleDisplayShowsItsDataAndWaves) {
    GameView* view = OpenShipped<GameView>("Prefabs/Views/GameView.prefab.json",
                                           Features::ViewManagement::MakeViewArguments(
                                               GameView::GameViewData::Create(4, 12.0f, 30.0f)));
    bus->Publish(Features::Events::GlobalEvents::WaveStartedEvent(Features::GameLevel::Data::WaveType::WaveBoss, 2.0f,
                                                                  1, 6));
    driver.Step(40);
    EXPECT_EQ(Part<Engine::Text>(*view, "Experience/Numbers")->text(), "12 / 30");
    EXPECT_EQ(Part<Engine::Text>(*view, "Experience/Level")->text(), "4");
    EXPECT_EQ(Part<Engine::Text>(*view, "TopBar/WaveNumber")->text(), "Wave 2/6");
    EXPECT_TRUE(view->transform().Find("Banners/BossWave")->gameObject().activeSelf());
    EXPECT_FALSE(view->transform().Find("Banners/DefaultWave")->gameObject().activeSelf());
    EXPECT_FALSE(Part<Engine::Button>(*view, "SpawnTeam/Button")->interactable());
    EXPECT_FALSE(LogHas(Engine::LogLevel::Error, ""));
}

TEST_F(MainViewContentTest, TheShippedMenuBuildsItsTrackFromTheShippedMarkers) {
    auto location = std::make_shared<ShippedLocation>();
    auto* level = Engine::CreateObject<LevelSettings>();
    level->SetLevelName("Second");
    // The five entries share one settings object, because the track depends on how many levels
    // there are and not on their content.
    location->world = WorldSettings("First world", std::vector<Engine::Ref<LevelSettings>>(5, level));
    location->level = level;
    MenuView* menu = OpenShipped<MenuView>("Prefabs/Views/MenuView.prefab.json", {},
                                           [&](MenuView& view) { view.Construct(location); });
    driver.Step();
    EXPECT_EQ(Part<Engine::Text>(*menu, "Header/WorldName")->text(), "First world");
    EXPECT_EQ(menu->gameObject().GetComponentsInChildren<LevelMarker>().size(), 5u);
    // The step from level 0 to 1 is animated, first the finished level's feedback and then the
    // slide, so the slider is read after two seconds. Level 1 of 5 stands at 1 / (5 - 1) = 0.25.
    driver.RunForSeconds(2.0);
    EXPECT_FLOAT_EQ(Part<Engine::Slider>(*menu, "Location/Progress")->value(), 0.25f);
    EXPECT_FALSE(LogHas(Engine::LogLevel::Error, ""));
    EXPECT_FALSE(LogHas(Engine::LogLevel::Warning, ""));
}

TEST_F(MainViewContentTest, TheShippedDialoguePartsLoad) {
    auto* phrase = Engine::AssetDatabase::Load<Engine::Prefab>("Prefabs/Views/DialoguePhrase.prefab.json");
    // RootHas asks for the component on the prefab's root object, so moving it to a child would
    // fail here.
    EXPECT_TRUE(phrase->RootHas<Features::Dialogue::Components::PhraseComponent>());
    auto* container = Engine::AssetDatabase::Load<Engine::Prefab>("Prefabs/Views/DialogueContainer.prefab.json");
    EXPECT_TRUE(container->RootHas<Features::UI::MainViews::Game::Components::DialogueContainerComponent>());

    // The dialogues as the game settings author them, read by the game scene's service.
    const std::string file = "Tests/DialogueGameSettings.json";
    // The cast gives null when the text is read as some other type, and the assertion below then
    // stops the test before the pointer is used.
    auto* settings = dynamic_cast<Features::GameLevel::Data::GameSettings*>(Engine::ContentReader::ReadAsset(
        Engine::ContentReader::Parse(R"({"type": "GameSettings", "fields": {"_dialogueSettings": {"_dialogus": [
          {"_progressionIdToShowDialogue": "first_tower", "_dialogueShownSingleProgressionId": "first_tower_talk",
           "_pauseGame": false, "_delayBeforeStart": 0.5, "_closeOnInactivityDelay": 8,
           "_phrases": [{"_speakerName": "Guide", "_dialogueText": "Build here!",
                         "_dialogueUIPrefab": "Prefabs/Views/DialoguePhrase.prefab.json"}]}]}}})",
                                     file),
        file));
    ASSERT_NE(settings, nullptr);
    auto* service =
        Engine::GameObject::Create("Dialogues")->AddComponent<Features::Dialogue::Services::Impl::DialogueService>();
    service->SetGameSettings(settings);
    const auto& entries = service->DialogueSettings().DialogueEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(entries[0].PauseGame());
    EXPECT_FLOAT_EQ(entries[0].CloseOnInactivityDelay(), 8.0f);
    ASSERT_EQ(entries[0].Phrases().size(), 1u);
    // The template is authored as a path string; a set reference here shows that reading the
    // settings resolved it.
    EXPECT_TRUE(static_cast<bool>(entries[0].Phrases()[0].DialogueUIPrefab()));
}

} // namespace
