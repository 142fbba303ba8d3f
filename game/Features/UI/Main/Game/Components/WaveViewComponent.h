#pragma once
// A banner for one kind of wave. When a wave of its kind starts, the banner shows, plays its
// show feedback, and after the title duration of game time (standing still while paused) plays
// its hide feedback, or hides itself when it has none. A second wave of the same kind during
// the show starts a second routine; the first still ends on its own schedule.
#include "Features/GameLevel/Data/WaveType.h"
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Routines/Routine.h"

namespace Features::UI::Main::Game::Components {

class WaveViewComponent final : public Engine::Behaviour {
  public:
    /// Shows the banner for `showTitleDuration` seconds when `waveType` is its kind; another
    /// kind leaves it as it is.
    void EnableWaveUiContainer(GameLevel::Data::WaveType waveType, float showTitleDuration);

    GameLevel::Data::WaveType WaveType() const { return _waveType; }

    void OnDestroy() override;

    static void Describe(Engine::FieldList<WaveViewComponent>& fields) {
        fields.Field("_waveType", &WaveViewComponent::_waveType)
            .Field("_showWaveFeedback", &WaveViewComponent::_showWaveFeedback)
            .Field("_hideWaveFeedback", &WaveViewComponent::_hideWaveFeedback);
    }

  private:
    Engine::Routine ShowWaveRoutine(float showTitleDuration);

    GameLevel::Data::WaveType _waveType = GameLevel::Data::WaveType::Default;
    Engine::Ref<Engine::FeedbackPlayer> _showWaveFeedback;
    Engine::Ref<Engine::FeedbackPlayer> _hideWaveFeedback;
    Engine::Coroutine _hideWaveCoroutine;
};

} // namespace Features::UI::Main::Game::Components
