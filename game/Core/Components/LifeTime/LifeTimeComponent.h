#pragma once
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"

namespace Core::Components::LifeTime {

/// Destroys its object once a countdown started by Run has used up its time. The countdown
/// advances by the fixed step on every physics step (so it stands still while paused); an
/// object whose countdown is never started lives on.
class LifeTimeComponent final : public Engine::Behaviour {
  public:
    /// Starts the countdown with the current time.
    void Run() { _isActive = true; }
    /// Starts the countdown with `time` seconds.
    void Run(float time);

    float TimeLeft() const { return _time; }
    bool IsActive() const { return _isActive; }

    void FixedUpdate() override;

    static void Describe(Engine::FieldList<LifeTimeComponent>& fields) { fields.Field("_time", &LifeTimeComponent::_time); }

  private:
    float _time = 3.5f;
    bool _isActive = false;
};

} // namespace Core::Components::LifeTime
