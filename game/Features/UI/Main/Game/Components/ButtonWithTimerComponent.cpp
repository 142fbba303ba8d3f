/*
 * Locks a button for a cooldown and passes its clicks on as an event. SetTimerAndStart locks it
 * and starts a timer, Update copies the timer's progress to the image, and OnCooldownElapsed
 * undoes the lock. The button and the image are each optional.
 */
#include "Features/UI/Main/Game/Components/ButtonWithTimerComponent.h"

#include "engine/Objects/GameObject.h"

namespace Features::UI::Main::Game::Components {

void ButtonWithTimerComponent::Awake() {
    if (_button) {
        _button->onClick().AddListener(Engine::Bind(this, &ButtonWithTimerComponent::OnButtonClicked));
    }
}

void ButtonWithTimerComponent::SetTimerAndStart(float timerDuration) {
    if (_timerProgress) {
        // Filled before it is shown, so the image does not appear with the fill left by the last
        // cooldown.
        _timerProgress->SetFillAmount(1.0f);
    }
    if (_button) {
        _button->SetInteractable(false);
    }
    if (_timerProgress) {
        _timerProgress->gameObject().SetActive(true);
    }
    if (_cooldownTimer) {
        // A timer left running would call OnCooldownElapsed and unlock the button before the new
        // cooldown ends.
        StopTimer(_cooldownTimer);
        _cooldownTimer.reset();
    }
    // The timer lives only in this component's lists, so its callback never outlives `this`.
    _cooldownTimer = std::make_shared<Core::Services::Timers::Timer>(timerDuration, [this] { OnCooldownElapsed(); });
    StartTimer(_cooldownTimer);
}

void ButtonWithTimerComponent::Update() {
    TimedBehaviour::Update();
    if (_cooldownTimer && IsTimerActive(_cooldownTimer) && _timerProgress) {
        // Progress counts up and the fill counts down: 0.25 elapsed leaves 0.75 filled.
        _timerProgress->SetFillAmount(1.0f - _cooldownTimer->normalizedProgress());
    }
}

void ButtonWithTimerComponent::OnCooldownElapsed() {
    if (_button) {
        _button->SetInteractable(true);
    }
    if (_timerProgress) {
        _timerProgress->gameObject().SetActive(false);
    }
}

void ButtonWithTimerComponent::OnButtonClicked() { ButtonClicked.Invoke(); }

void ButtonWithTimerComponent::OnDestroy() {
    if (_button) {
        _button->onClick().RemoveListener(Engine::Bind(this, &ButtonWithTimerComponent::OnButtonClicked));
    }
    if (_cooldownTimer) {
        StopTimer(_cooldownTimer);
    }
}

} // namespace Features::UI::Main::Game::Components
