#pragma once
// The battle display: experience, the time left in the wave, the wave number out of the total,
// a banner per wave kind, the button that sends the player's team (15 s cooldown of game time)
// and the button that opens the in-battle settings popup. It hears the rest from the bus, from
// SetData until it is destroyed: stats updated, wave started, wave timer updated.
//
// Opened as OpenView<GameView>(GameView::GameViewData::Create(level, experience, toNext)).
#include <string>
#include <vector>

#include "Core/Services/Events/Subscription.h"
#include "Core/Services/Text/TextMask.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/UI/Main/Game/Components/ButtonWithTimerComponent.h"
#include "Features/UI/Main/Game/Components/ExperienceViewComponent.h"
#include "Features/UI/Main/Game/Components/WaveViewComponent.h"
#include "Features/UI/Main/Game/Views/IGameView.h"
#include "Features/ViewManagement/ABaseViewComponent.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace Features::UI::Main::Game::Views::Impl {

class GameView final : public Features::ViewManagement::ABaseViewComponent, public IGameView {
  public:
    /// The player's level and experience when the display opens.
    class GameViewData {
      public:
        static GameViewData Create(int playerLevel, float playerExperience, float playerExperienceToNextLevel) {
            return GameViewData(playerLevel, playerExperience, playerExperienceToNextLevel);
        }
        int PlayerLevel() const { return _playerLevel; }
        float PlayerExperience() const { return _playerExperience; }
        float PlayerExperienceToNextLevel() const { return _playerExperienceToNextLevel; }

      private:
        GameViewData(int playerLevel, float playerExperience, float playerExperienceToNextLevel)
            : _playerLevel(playerLevel), _playerExperience(playerExperience),
              _playerExperienceToNextLevel(playerExperienceToNextLevel) {}

        int _playerLevel;
        float _playerExperience;
        float _playerExperienceToNextLevel;
    };

    /// Seconds of game time before the player's team can be sent (again).
    static constexpr float SpawnPlayerTeamCooldown = 15.0f;

    /// args[0], when it is a GameViewData, sets the experience view; anything else is ignored.
    void SetData(const Features::ViewManagement::ViewArguments& args) override;
    std::vector<std::type_index> ViewInterfaces() const override { return ViewInterfacesOf<IGameView>(); }

    /// "{minutes:00}:{seconds:00}" of the whole seconds left; minutes are not limited to 59.
    /// A time that is not positive shows 00:00.
    static std::string WaveTimerText(float timeLeft);

    void OnDestroy() override;

    static void Describe(Engine::FieldList<GameView>& fields);

  private:
    void OnWaveTimerUpdated(Events::GlobalEvents::WaveTimerUpdatedEvent& event);
    void OnInGameStatsUpdated(Events::GlobalEvents::InGameStatsUpdatedEvent& event);
    void OnWaveStarted(Events::GlobalEvents::WaveStartedEvent& event);
    void OnSpawnPlayerTeamButtonClicked();
    void OnInGameSettingsButtonClicked();
    void CollectAndHideWaveBanners();
    void SubscribeToBus();

    Engine::Ref<Engine::Text> _currentWaveTimer;
    Engine::Ref<Core::Services::Text::TextMask> _currentWaveTextMask;
    Engine::Ref<Components::ExperienceViewComponent> _experienceView;
    Engine::Ref<Components::ButtonWithTimerComponent> _spawnPlayerTeamButton;
    Engine::Ref<Engine::Button> _inGameSettingsButton;
    std::vector<Engine::Ref<Components::WaveViewComponent>> _wavesViewComponents;
    std::vector<Core::Services::Events::Subscription> _subscriptions;
};

} // namespace Features::UI::Main::Game::Views::Impl
