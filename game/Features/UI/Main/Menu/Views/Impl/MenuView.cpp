/*
 * Fills the menu from the location service and the game settings, and turns its two buttons into a
 * bus event and a popup. Construct supplies the service before Start uses it. Start looks up the
 * current world and level once and hands them to the helpers, which accept null for either.
 * OnDestroy takes back the button listeners that Start added.
 */
#include "Features/UI/Main/Menu/Views/Impl/MenuView.h"

#include "Features/Events/GlobalEvents.h"
#include "Features/UI/Popups/InMenuSettings/Views/Impl/InMenuSettingsPopupView.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Injection/ThrowIfNull.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Log.h"

namespace Features::UI::Main::Menu::Views::Impl {

using GameLevel::Data::LevelSettings;
using GameLevel::Data::WorldSettings;

// Inherit adds the base view's own fields. _locationManagementService is not listed, because it
// arrives through Construct and not from the template.
void MenuView::Describe(Engine::FieldList<MenuView>& fields) {
    fields.Inherit<Features::ViewManagement::ABaseViewComponent>()
        .Field("_worldName", &MenuView::_worldName)
        .Field("_levelName", &MenuView::_levelName)
        .Field("_gameSettings", &MenuView::_gameSettings)
        .Field("_startGameButton", &MenuView::_startGameButton)
        .Field("_settingsPopupButton", &MenuView::_settingsPopupButton)
        .Field("_levelBackgroundContainer", &MenuView::_levelBackgroundContainer)
        .Field("_menuTutorialHand", &MenuView::_menuTutorialHand)
        .Field("_locationProgressSlider", &MenuView::_locationProgressSlider);
}

void MenuView::Construct(std::shared_ptr<GameCore::Locations::ILocationManagementService> locationManagementService) {
    _locationManagementService = Engine::ThrowIfNull(std::move(locationManagementService), "locationManagementService");
}

void MenuView::Start() {
    // The buttons are connected before the service check, so they work even when the menu stays
    // empty.
    if (_startGameButton) {
        _startGameButton->onClick().AddListener(Engine::Bind(this, &MenuView::OnStartGameButtonClicked));
    }
    if (_settingsPopupButton) {
        _settingsPopupButton->onClick().AddListener(Engine::Bind(this, &MenuView::OnSettingsPopupButtonClicked));
    }
    // InitializeLocationTrack uses the service without checking it and relies on this return.
    if (!_locationManagementService) {
        Engine::Log::Error("MenuView " + gameObject().name() + ": no location service; the menu stays empty");
        return;
    }
    const WorldSettings* world = _locationManagementService->CurrentWorldSettings();
    const LevelSettings* level = _locationManagementService->CurrentLevelSettings().TryGet();
    ShowNames(world, level);
    PlaceLevelBackground(level);
    RunMenuTutorial();
    InitializeLocationTrack(world);
}

// A missing world or level sets an empty string, so text left in the template does not stay on
// screen as if it were a real name.
void MenuView::ShowNames(const WorldSettings* world, const LevelSettings* level) {
    if (_worldName) {
        _worldName->SetText(world ? world->WorldName() : std::string());
    } else {
        Engine::Log::Error("MenuView " + gameObject().name() + ": the template has no world name text");
    }
    if (_levelName) {
        _levelName->SetText(level ? level->LevelName() : std::string());
    } else {
        Engine::Log::Error("MenuView " + gameObject().name() + ": the template has no level name text");
    }
}

// The background is optional: without a level, a prefab or a container, nothing is created and
// nothing is logged.
void MenuView::PlaceLevelBackground(const LevelSettings* level) {
    if (!level || !level->MenuLevelBackgroundPrefab() || !_levelBackgroundContainer) {
        return;
    }
    Engine::GameObject* background =
        Engine::Instantiate(*level->MenuLevelBackgroundPrefab().Get(), _levelBackgroundContainer.Get());
    background->transform().SetAsFirstSibling();
}

// Reports that the menu was opened, then runs one tutorial pass for each set of conditions.
// Without settings neither happens.
void MenuView::RunMenuTutorial() {
    const GameLevel::Data::GameSettings* settings = _gameSettings.TryGet();
    if (!settings) {
        Engine::Log::Error("MenuView " + gameObject().name() + ": the template has no game settings; no menu tutorial");
        return;
    }
    const GameLevel::Data::TutorialSettings& tutorial = settings->TutorialSettings();
    const auto& progression = ProgressionService();
    // An empty id means there is no step to report.
    if (!tutorial.OpenMenuGenericProgressionId().empty() && progression) {
        progression->ReportSingleProgressionEventExecuted(tutorial.OpenMenuGenericProgressionId());
    }
    // Copied: the reports below run handlers, which must not change the list under the loop.
    const auto conditionsList = tutorial.ShowHandOnMenuTutorialConditions();
    // This only logs. The passes below still run and receive the empty hand reference.
    if (!conditionsList.empty() && !_menuTutorialHand) {
        Engine::Log::Error("MenuView " + gameObject().name() + ": menu tutorial conditions but no tutorial hand");
    }
    for (const auto& conditions : conditionsList) {
        Progression::Components::DefaultTutorialHand::RunTutorialPass(conditions, _menuTutorialHand, progression);
    }
}

// The key is the position in the world's level list, which is also the marker index that
// LocationProgressSlider looks up. Missing levels are skipped but still count: with chests on the
// first and third levels and an empty second reference, the keys are 0 and 2.
Components::LocationProgressSlider::IndexToRewards MenuView::BuildChestMap(const WorldSettings& world) {
    Components::LocationProgressSlider::IndexToRewards chests;
    const auto& levels = world.Levels();
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const LevelSettings* level = levels[k].TryGet();
        if (level && !level->ChestRewards().empty()) {
            chests.emplace(static_cast<int>(k), level->ChestRewards());
        }
    }
    return chests;
}

// Without a world the count is 0, which Initialize raises to two markers, both without chests. The
// last argument is empty because nothing here waits for the slide to end.
void MenuView::InitializeLocationTrack(const WorldSettings* world) {
    if (!_locationProgressSlider) {
        return;
    }
    const int levelCount = world ? static_cast<int>(world->Levels().size()) : 0;
    _locationProgressSlider->Initialize(levelCount, _locationManagementService->CurrentLevelIndex(),
                                        _locationManagementService->PreviousLevelIndex(),
                                        world ? BuildChestMap(*world) : Components::LocationProgressSlider::IndexToRewards{},
                                        nullptr);
}

// Only announces the click; the menu neither starts the battle nor closes itself here. Without a
// bus the click does nothing.
void MenuView::OnStartGameButtonClicked() {
    if (const auto& bus = EventBus()) {
        bus->Publish(Events::GlobalEvents::BattleStartButtonClickedEvent{});
    }
}

void MenuView::OnSettingsPopupButtonClicked() {
    if (const auto& viewManager = ViewManagerService()) {
        viewManager->OpenView<Popups::InMenuSettings::Views::Impl::InMenuSettingsPopupView>();
    }
}

void MenuView::OnDestroy() {
    ABaseViewComponent::OnDestroy();
    // The listener is named by the same object and method as in Start, so the two Bind calls must
    // be changed together.
    if (_startGameButton) {
        _startGameButton->onClick().RemoveListener(Engine::Bind(this, &MenuView::OnStartGameButtonClicked));
    }
    if (_settingsPopupButton) {
        _settingsPopupButton->onClick().RemoveListener(Engine::Bind(this, &MenuView::OnSettingsPopupButtonClicked));
    }
}

} // namespace Features::UI::Main::Menu::Views::Impl
