#pragma once
// A button with a cooldown. SetTimerAndStart makes the button unusable and shows a progress
// image whose fill runs from 1 down towards 0 over the cooldown (game time: the cooldown
// stands still while the game is paused); when it has run out the button is usable again and
// the image hides.
#include <memory>

#include "Core/Services/Timers/TimedBehaviour.h"
#include "Core/Services/Timers/Timer.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Event.h"
#include "engine/Objects/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace Features::UI::Main::Game::Components {

class ButtonWithTimerComponent final : public Core::Services::Timers::TimedBehaviour {
  public:
    /// Raised on every click of the button.
    Engine::Event<> ButtonClicked;

    /// Starts a new cooldown of `timerDuration` seconds (0 or less: 0.1 s), dropping a running one.
    void SetTimerAndStart(float timerDuration);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(Engine::FieldList<ButtonWithTimerComponent>& fields) {
        fields.Field("_button", &ButtonWithTimerComponent::_button)
            .Field("_timerProgress", &ButtonWithTimerComponent::_timerProgress);
    }

  private:
    void OnButtonClicked();
    void OnCooldownElapsed();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _timerProgress;
    std::shared_ptr<Core::Services::Timers::Timer> _cooldownTimer;
};

} // namespace Features::UI::Main::Game::Components
