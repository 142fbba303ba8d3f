#pragma once
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Routines/Routine.h"

namespace Core::Components::LifeTime {

/// Each time it is enabled, hides its object after `_delay` seconds of game time. Deactivating
/// the object first ends the wait, so it is not hidden later.
class DelayedObjectDisableComponent final : public Engine::Behaviour {
  public:
    void OnEnable() override;

    void SetDelay(float seconds) { _delay = seconds; }

    static void Describe(Engine::FieldList<DelayedObjectDisableComponent>& fields) {
        fields.Field("_delay", &DelayedObjectDisableComponent::_delay);
    }

  private:
    Engine::Routine DisableAfterDelay();

    float _delay = 0.0f;
};

} // namespace Core::Components::LifeTime
