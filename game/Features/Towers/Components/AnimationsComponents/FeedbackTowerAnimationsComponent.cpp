/*
 * Fills the feedback slots of a component that is built in code.
 */
#include "Features/Towers/Components/AnimationsComponents/FeedbackTowerAnimationsComponent.h"

namespace Features::Towers::Components::AnimationsComponents {

// Overwrites all five slots, so a player left unset in `feedbacks` clears the one held before.
void FeedbackTowerAnimationsComponent::Assemble(const Feedbacks& feedbacks) {
    _attackFeedback = feedbacks.attack;
    _clickFeedback = feedbacks.click;
    _spawnTowerFeedback = feedbacks.spawnTower;
    _upgradeTowerFeedback = feedbacks.upgradeTower;
    _ingredientPlacementFeedback = feedbacks.ingredientPlacement;
}

} // namespace Features::Towers::Components::AnimationsComponents
