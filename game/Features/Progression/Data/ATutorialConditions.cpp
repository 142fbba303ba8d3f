/*
 * Answers tutorial conditions by asking the game scene's progression service afresh each time,
 * with no cached result.
 */
#include "Features/Progression/Data/ATutorialConditions.h"

#include "Features/ServiceLocator/GameSceneServiceLocator.h"

namespace Features::Progression::Data {

bool ATutorialConditions::Executed() const { return IsExecuted(_executedSingleProgressionId); }

bool ATutorialConditions::NeedToBeExecuted() const {
    // With the prerequisite executed, this is true until the condition's own step is executed,
    // then false.
    return IsExecuted(_needToBeExecutedSingleProgressionId) && !Executed();
}

bool ATutorialConditions::IsExecuted(const std::string& progressionId) {
    const ServiceLocator::GameSceneServiceLocator* locator = ServiceLocator::GameSceneServiceLocator::Instance();
    if (!locator) {
        return false;
    }
    const std::shared_ptr<IProgressionService> progression = locator->Progression();
    // A missing service counts as "not executed", the same as a missing locator.
    return progression && progression->IsSingleProgressionIdExecuted(progressionId);
}

} // namespace Features::Progression::Data
