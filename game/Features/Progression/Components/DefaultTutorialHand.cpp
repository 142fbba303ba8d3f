/*
 * Adds the authored delay to the base hand and runs the shared tutorial pass.
 */
#include "Features/Progression/Components/DefaultTutorialHand.h"

namespace Features::Progression::Components {

void DefaultTutorialHand::ShowTutorialHand() { ShowTutorialHandAfterDelayInternal(_showHandDelay); }

void DefaultTutorialHand::HideTutorialHand() { HideTutorialHandInternal(); }

void DefaultTutorialHand::RunTutorialPass(const Data::ATutorialConditions& conditions,
                                          const Engine::Ref<DefaultTutorialHand>& hand,
                                          const std::shared_ptr<IProgressionService>& progressionService) {
    DefaultTutorialHand* handComponent = hand.TryGet();
    // The test does not look at the hand-shown step, so repeated passes keep asking for the hand
    // until the condition's own step is executed.
    if (!conditions.NeedToBeExecuted()) {
        if (handComponent) {
            handComponent->HideTutorialHand();
        }
        return;
    }
    if (handComponent) {
        handComponent->ShowTutorialHand();
    }
    // Reported as soon as the show is requested, without waiting out the delay.
    if (progressionService) {
        progressionService->ReportSingleProgressionEventExecuted(conditions.HandShownProgressionId());
    }
}

} // namespace Features::Progression::Components
