/*
 * Shows a banner for waves of one kind and ends the show through a coroutine that waits out the
 * title duration.
 */
#include "Features/UI/Main/Game/Components/WaveViewComponent.h"

#include "engine/Objects/GameObject.h"

namespace Features::UI::Main::Game::Components {

void WaveViewComponent::EnableWaveUiContainer(GameLevel::Data::WaveType waveType, float showTitleDuration) {
    if (waveType != _waveType) {
        return;
    }
    // Undoes the deactivation from GameView's setup or from an earlier show, before the routine
    // starts.
    gameObject().SetActive(true);
    _hideWaveCoroutine = StartCoroutine(ShowWaveRoutine(showTitleDuration));
}

Engine::Routine WaveViewComponent::ShowWaveRoutine(float showTitleDuration) {
    if (_showWaveFeedback) {
        _showWaveFeedback->Play();
    }
    co_await Engine::WaitForSeconds{showTitleDuration};
    // With a hide feedback assigned, this routine does not deactivate the object itself.
    if (_hideWaveFeedback) {
        _hideWaveFeedback->Play();
    } else {
        gameObject().SetActive(false);
    }
}

void WaveViewComponent::OnDestroy() {
    if (_hideWaveCoroutine.IsSet()) {
        StopCoroutine(_hideWaveCoroutine);
    }
}

} // namespace Features::UI::Main::Game::Components
