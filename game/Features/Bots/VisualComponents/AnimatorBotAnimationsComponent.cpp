/*
 * Turns the bot's animation calls into calls on the animator wrapper, looked up through its Ref
 * each time. Attack subscriptions are the general ones under ATTACK_EVENT_TAG, and an attack ends
 * in PlayTrigger with a drawn name. Movement states arrive as an int in a std::any and pass
 * through SetAnimationParameter.
 */
#include "Features/Bots/VisualComponents/AnimatorBotAnimationsComponent.h"

#include "engine/Math/Random.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Log.h"

namespace Features::Bots::VisualComponents {

void AnimatorBotAnimationsComponent::PlayAttackAnimation() {
    if (_attackTriggers.empty()) {
        // The flag keeps repeated attacks from repeating the warning.
        if (!_warnedNoAttackTriggers) {
            _warnedNoAttackTriggers = true;
            Engine::Log::Warning("AnimatorBotAnimationsComponent on '" + gameObject().name() +
                                 "' has no attack trigger; attacks play no animation.");
        }
        return;
    }
    // The code relies on Range excluding its upper bound: three triggers give index 0, 1 or 2.
    const auto index = Engine::Random::Range(0, static_cast<std::int32_t>(_attackTriggers.size()));
    PlayTrigger(_attackTriggers[static_cast<std::size_t>(index)]);
}

void AnimatorBotAnimationsComponent::SubscribeToAnimatorEvent(const std::string& eventName, Action action) {
    // Without a wrapper the action is dropped, not queued, so one assigned later does not receive
    // it.
    if (auto* helper = _animatorHelper.TryGet()) {
        helper->Subscribe(eventName, std::move(action));
    }
}

void AnimatorBotAnimationsComponent::SubscribeToAttackAnimatorEvent(Action action) {
    SubscribeToAnimatorEvent(ATTACK_EVENT_TAG, std::move(action));
}

void AnimatorBotAnimationsComponent::UnsubscribeFromAnimatorEvent(const std::string& eventName, const Action& action) {
    if (auto* helper = _animatorHelper.TryGet()) {
        helper->Unsubscribe(eventName, action);
    }
}

void AnimatorBotAnimationsComponent::UnsubscribeFromAttackAnimatorEvent(const Action& action) {
    UnsubscribeFromAnimatorEvent(ATTACK_EVENT_TAG, action);
}

void AnimatorBotAnimationsComponent::PlayTrigger(const std::string& triggerName) {
    if (auto* helper = _animatorHelper.TryGet()) {
        helper->PlayTrigger(triggerName);
    }
}

void AnimatorBotAnimationsComponent::SetAnimationParameter(const std::string& parameterName, const std::any& value) {
    auto* helper = _animatorHelper.TryGet();
    if (helper == nullptr || !value.has_value()) {
        return;
    }
    // The pointer form of any_cast matches the exact type and converts nothing: an int 1 reaches
    // SetInt, not SetFloat, and a double 1.0 matches no branch.
    if (const bool* flag = std::any_cast<bool>(&value)) {
        helper->SetBool(parameterName, *flag);
    } else if (const float* number = std::any_cast<float>(&value)) {
        helper->SetFloat(parameterName, *number);
    } else if (const int* whole = std::any_cast<int>(&value)) {
        helper->SetInt(parameterName, *whole);
    }
}

void AnimatorBotAnimationsComponent::OnDestroy() {
    if (auto* helper = _animatorHelper.TryGet()) {
        // Clears everything at once, since this component keeps no list of the actions it
        // subscribed.
        helper->UnsubscribeAll();
    }
}

} // namespace Features::Bots::VisualComponents
