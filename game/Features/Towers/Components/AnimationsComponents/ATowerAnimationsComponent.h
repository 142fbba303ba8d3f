#pragma once
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Delegate.h"

#include <any>
#include <string>

namespace Features::Towers::Components::AnimationsComponents {

/// What a tower component shows when it is built, upgraded, tapped, fires or receives an
/// ingredient. Every operation may do nothing; none may fail for a missing visual.
class ATowerAnimationsComponent : public Engine::Behaviour {
  public:
    /// The name of the attack moment among animation events.
    static constexpr const char* ATTACK_EVENT_TAG = "Attack";

    virtual void PlayIdleAnimation() = 0;
    virtual void PlayAttackAnimation() = 0;
    virtual void PlayDeathAnimation() {}
    virtual void PlayHitAnimation() {}
    virtual void PlayClickAnimation() {}
    virtual void PlaySpawnTowerAnimation() = 0;
    virtual void PlayUpgradeTowerAnimation() = 0;
    virtual void PlayIngredientPlacementAnimation() = 0;
    virtual void SubscribeToAnimatorEvent(const std::string& eventName, Engine::Delegate<> action) = 0;
    virtual void SubscribeToAttackAnimatorEvent(Engine::Delegate<> action) = 0;
    virtual void UnsubscribeFromAttackAnimatorEvent(const Engine::Delegate<>& action) = 0;
    virtual void UnsubscribeFromAnimatorEvent(const std::string& eventName, const Engine::Delegate<>& action) = 0;
    virtual void PlayTrigger(const std::string& triggerName) = 0;
    virtual void SetAnimationParameter(const std::string& parameterName, const std::any& value) = 0;

    void SetIntParameter(const std::string& parameterName, int value) { SetAnimationParameter(parameterName, value); }
    void SetFloatParameter(const std::string& parameterName, float value) {
        SetAnimationParameter(parameterName, value);
    }
    void SetBoolParameter(const std::string& parameterName, bool value) { SetAnimationParameter(parameterName, value); }

  protected:
    ATowerAnimationsComponent() = default;
};

} // namespace Features::Towers::Components::AnimationsComponents
