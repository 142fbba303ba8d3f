/*
 * Switches a set of hand objects on and off together, with one flag recording whether they are
 * shown. Immediate and delayed shows both end in ShowTutorialHandInternal, so the same checks
 * apply to each.
 */
#include "Features/Progression/Components/ATutorialHand.h"

namespace Features::Progression::Components {

void ATutorialHand::ShowTutorialHandAfterDelayInternal(float delay) {
    if (delay > 0.0f) {
        StartCoroutine(ShowAfterDelay(delay));
        return;
    }
    ShowTutorialHandInternal();
}

void ATutorialHand::ShowTutorialHandInternal() {
    // If several delayed shows are pending, the first to finish sets the flag and the rest stop
    // here.
    if (_tutorialHands.empty() || _isHandActive) {
        return;
    }
    _isHandActive = true;
    SetHandsActive(true);
}

void ATutorialHand::HideTutorialHandInternal() {
    if (_tutorialHands.empty()) {
        return;
    }
    // Hiding does not test the flag, so it also switches off objects that were active before any
    // show.
    _isHandActive = false;
    SetHandsActive(false);
}

Engine::Routine ATutorialHand::ShowAfterDelay(float delay) {
    co_await Engine::WaitForSecondsRealtime{delay};
    ShowTutorialHandInternal();
}

void ATutorialHand::SetHandsActive(bool active) {
    for (const Engine::Ref<Engine::GameObject>& hand : _tutorialHands) {
        if (Engine::GameObject* handObject = hand.TryGet()) {
            handObject->SetActive(active);
        }
    }
}

} // namespace Features::Progression::Components
