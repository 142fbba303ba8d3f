#pragma once
#include <memory>

#include "Features/Progression/Components/ATutorialHand.h"
#include "Features/Progression/Data/ATutorialConditions.h"
#include "Features/Progression/IProgressionService.h"

namespace Features::Progression::Components {

/// A tutorial hand with an authored show delay (seconds of real time).
class DefaultTutorialHand final : public ATutorialHand {
  public:
    void ShowTutorialHand();
    void HideTutorialHand();

    /// The pass users run for a condition: when it needs to be executed, show the hand and
    /// report its hand-shown step; otherwise hide the hand. An absent hand or service is skipped.
    static void RunTutorialPass(const Data::ATutorialConditions& conditions, const Engine::Ref<DefaultTutorialHand>& hand,
                                const std::shared_ptr<IProgressionService>& progressionService);

    void SetShowHandDelay(float delay) { _showHandDelay = delay; }

    static void Describe(Engine::FieldList<DefaultTutorialHand>& fields) {
        fields.Inherit<ATutorialHand>().Field("_showHandDelay", &DefaultTutorialHand::_showHandDelay);
    }

  private:
    float _showHandDelay = 0.0f;
};

} // namespace Features::Progression::Components
