#pragma once
// The menu between battles. On its first frame it shows the current world's and level's names,
// puts the level's menu background first in its container (drawn behind the rest), reports the
// menu's tutorial step and runs the tutorial-hand pass, and builds the location track. The
// start button publishes BattleStartButtonClickedEvent (the game-scene flow then starts the
// battle, whose display closes the menu); the settings button opens the menu settings popup.
//
// The tutorial step and hand conditions come from the game settings' tutorial settings (the
// template names the settings asset; without it the menu runs no tutorial and says so); the
// chest rewards come from each level's settings.
#include <memory>
#include <string>
#include <vector>

#include "Features/GameCore/Locations/ILocationManagementService.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/Progression/Components/DefaultTutorialHand.h"
#include "Features/UI/Main/Menu/Components/LocationProgressSlider.h"
#include "Features/UI/Main/Menu/Views/IMenuView.h"
#include "Features/ViewManagement/ABaseViewComponent.h"
#include "engine/Assets/FieldList.h"
#include "engine/Injection/Injectable.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace Features::UI::Main::Menu::Views::Impl {

class MenuView final : public Engine::Injectable<MenuView, Features::ViewManagement::ABaseViewComponent>,
                       public IMenuView {
  public:
    /// Throws ArgumentNullError "locationManagementService" when it is missing.
    void Construct(std::shared_ptr<GameCore::Locations::ILocationManagementService> locationManagementService);

    /// Takes no arguments.
    void SetData(const Features::ViewManagement::ViewArguments&) override {}
    std::vector<std::type_index> ViewInterfaces() const override { return ViewInterfacesOf<IMenuView>(); }

    /// The chest map of a world: each level index whose level has a non-empty chest reward list.
    static Components::LocationProgressSlider::IndexToRewards BuildChestMap(const GameLevel::Data::WorldSettings& world);

    void SetGameSettings(Engine::Ref<GameLevel::Data::GameSettings> gameSettings) { _gameSettings = gameSettings; }

    void Start() override;
    void OnDestroy() override;

    static void Describe(Engine::FieldList<MenuView>& fields);

  private:
    void OnStartGameButtonClicked();
    void OnSettingsPopupButtonClicked();
    void ShowNames(const GameLevel::Data::WorldSettings* world, const GameLevel::Data::LevelSettings* level);
    void PlaceLevelBackground(const GameLevel::Data::LevelSettings* level);
    void RunMenuTutorial();
    void InitializeLocationTrack(const GameLevel::Data::WorldSettings* world);

    Engine::Ref<Engine::Text> _worldName;
    Engine::Ref<Engine::Text> _levelName;
    Engine::Ref<GameLevel::Data::GameSettings> _gameSettings;
    Engine::Ref<Engine::Button> _startGameButton;
    Engine::Ref<Engine::Button> _settingsPopupButton;
    Engine::Ref<Engine::Transform> _levelBackgroundContainer;
    Engine::Ref<Progression::Components::DefaultTutorialHand> _menuTutorialHand;
    Engine::Ref<Components::LocationProgressSlider> _locationProgressSlider;
    std::shared_ptr<GameCore::Locations::ILocationManagementService> _locationManagementService;
};

} // namespace Features::UI::Main::Menu::Views::Impl
