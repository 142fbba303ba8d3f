#pragma once
// The animator back-end: movement states go to one integer parameter ("MovementState": idle 0,
// move 1, death 3), each attack fires one trigger drawn at random from the template's list, and
// animation events reach the game's actions through the animator wrapper. Hits show nothing
// here. Without a wrapper every call does nothing.
//
// An empty trigger list makes attacks play nothing (with one warning naming the object) rather
// than fail on an empty draw: an attack still lands through its timed strike.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Components/Animations/Impl/AnimatorHelper.h"
#include "Features/Bots/VisualComponents/ABotAnimationsComponent.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Ref.h"

namespace Features::Bots::VisualComponents {

class AnimatorBotAnimationsComponent : public ABotAnimationsComponent {
public:
    /// The values of the movement-state parameter.
    enum class AnimatorMovementState : std::int32_t { Idle = 0, Move = 1, Run = 2, Death = 3, Fly = 4 };

    void PlayIdleAnimation() override { SetMovementState(AnimatorMovementState::Idle); }
    void PlayMoveAnimation() override { SetMovementState(AnimatorMovementState::Move); }
    void PlayDeathAnimation() override { SetMovementState(AnimatorMovementState::Death); }
    /// One trigger of the list, drawn uniformly.
    void PlayAttackAnimation() override;
    void PlayHitAnimation() override {}

    void SubscribeToAnimatorEvent(const std::string& eventName, Action action) override;
    void SubscribeToAttackAnimatorEvent(Action action) override;
    void UnsubscribeFromAnimatorEvent(const std::string& eventName, const Action& action) override;
    void UnsubscribeFromAttackAnimatorEvent(const Action& action) override;
    void PlayTrigger(const std::string& triggerName) override;
    /// A bool, float or int goes to the wrapper's setter of that kind; any other value is ignored.
    void SetAnimationParameter(const std::string& parameterName, const std::any& value) override;

    void OnDestroy() override;

    /// For bots built in code; content sets these through the template.
    void SetAnimatorHelper(Engine::Ref<Core::Components::Animations::Impl::AnimatorHelper> helper) {
        _animatorHelper = helper;
    }
    void SetAttackTriggers(std::vector<std::string> triggers) { _attackTriggers = std::move(triggers); }
    const Engine::Ref<Core::Components::Animations::Impl::AnimatorHelper>& AnimatorHelper() const {
        return _animatorHelper;
    }

    static void Describe(Engine::FieldList<AnimatorBotAnimationsComponent>& fields) {
        fields.Field("_animatorHelper", &AnimatorBotAnimationsComponent::_animatorHelper)
            .Field("_speedParameter", &AnimatorBotAnimationsComponent::_speedParameter)
            .Field("_isMovingParameter", &AnimatorBotAnimationsComponent::_isMovingParameter)
            .Field("_isAttackingParameter", &AnimatorBotAnimationsComponent::_isAttackingParameter)
            .Field("_movementStateParameter", &AnimatorBotAnimationsComponent::_movementStateParameter)
            .Field("_hitTrigger", &AnimatorBotAnimationsComponent::_hitTrigger)
            .Field("_attackTriggers", &AnimatorBotAnimationsComponent::_attackTriggers);
    }

private:
    void SetMovementState(AnimatorMovementState state) {
        SetAnimationParameter(_movementStateParameter, std::any(static_cast<int>(state)));
    }

    Engine::Ref<Core::Components::Animations::Impl::AnimatorHelper> _animatorHelper;
    // Only the movement state and the attack triggers are read; the others are kept for the
    // templates that name them.
    std::string _speedParameter = "Speed";
    std::string _isMovingParameter = "IsMoving";
    std::string _isAttackingParameter = "IsAttacking";
    std::string _movementStateParameter = "MovementState";
    std::string _hitTrigger = "Hit";
    std::vector<std::string> _attackTriggers{"Attack"};
    bool _warnedNoAttackTriggers = false;
};

} // namespace Features::Bots::VisualComponents
