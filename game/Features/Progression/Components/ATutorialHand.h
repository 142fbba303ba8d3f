#pragma once
// A tutorial hand shows or hides a set of pointer objects. A delayed show waits on real time,
// so it also runs while the game is paused, and a hide during the wait does not cancel it.
#include <vector>

#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Ref.h"
#include "engine/Routines/Routine.h"

namespace Features::Progression::Components {

class ATutorialHand : public Engine::Behaviour {
  public:
    bool IsHandActive() const { return _isHandActive; }
    void SetTutorialHands(std::vector<Engine::Ref<Engine::GameObject>> hands) { _tutorialHands = std::move(hands); }

    static void Describe(Engine::FieldList<ATutorialHand>& fields) {
        fields.Field("_tutorialHands", &ATutorialHand::_tutorialHands);
    }

  protected:
    ATutorialHand() = default;

    /// Shows after `delay` seconds of real time; at once when `delay` <= 0.
    virtual void ShowTutorialHandAfterDelayInternal(float delay);
    /// Activates every hand; nothing when there are none or they are shown already.
    virtual void ShowTutorialHandInternal();
    /// Deactivates every hand; nothing when there are none.
    virtual void HideTutorialHandInternal();

  private:
    Engine::Routine ShowAfterDelay(float delay);
    void SetHandsActive(bool active);

    std::vector<Engine::Ref<Engine::GameObject>> _tutorialHands;
    bool _isHandActive = false;
};

} // namespace Features::Progression::Components
