#pragma once
// When a tutorial hand shows: its prerequisite step is executed and its own step is not yet.
// The records are authored inside settings and views, so they reach the progression service
// through the game-scene service locator rather than by injection; outside the game scene
// (no locator) no step counts as executed.
#include <string>

#include "engine/Assets/FieldList.h"

namespace Features::Progression::Data {

class ATutorialConditions {
  public:
    virtual ~ATutorialConditions() = default;

    /// The condition's own step is executed.
    bool Executed() const;
    /// The prerequisite step is executed and the condition's own step is not.
    bool NeedToBeExecuted() const;
    /// The step a user reports once it has shown the hand for this condition.
    const std::string& HandShownProgressionId() const { return _handShownProgressionId; }

    void SetIds(std::string needToBeExecutedId, std::string executedId, std::string handShownId) {
        _needToBeExecutedSingleProgressionId = std::move(needToBeExecutedId);
        _executedSingleProgressionId = std::move(executedId);
        _handShownProgressionId = std::move(handShownId);
    }

    static void Describe(Engine::FieldList<ATutorialConditions>& fields) {
        fields.Field("_needToBeExecutedSingleProgressionId", &ATutorialConditions::_needToBeExecutedSingleProgressionId)
            .Field("_executedSingleProgressionId", &ATutorialConditions::_executedSingleProgressionId)
            .Field("_handShownProgressionId", &ATutorialConditions::_handShownProgressionId);
    }

  protected:
    ATutorialConditions() = default;
    ATutorialConditions(const ATutorialConditions&) = default;
    ATutorialConditions& operator=(const ATutorialConditions&) = default;

  private:
    static bool IsExecuted(const std::string& progressionId);

    std::string _needToBeExecutedSingleProgressionId;
    std::string _executedSingleProgressionId;
    std::string _handShownProgressionId;
};

} // namespace Features::Progression::Data
