#pragma once
#include <any>
#include <string>

#include "Features/Bots/VisualComponents/ABotAnimationsComponent.h"

namespace Features::Bots::VisualComponents {

/// The back-ends that play nothing: only the shared tint and draw order work, and actions
/// subscribed to their events never run.
class SilentBotAnimationsComponent : public ABotAnimationsComponent {
public:
    void PlayIdleAnimation() override {}
    void PlayMoveAnimation() override {}
    void PlayAttackAnimation() override {}
    void PlayDeathAnimation() override {}
    void PlayHitAnimation() override {}
    void SubscribeToAnimatorEvent(const std::string&, Action) override {}
    void SubscribeToAttackAnimatorEvent(Action) override {}
    void UnsubscribeFromAnimatorEvent(const std::string&, const Action&) override {}
    void UnsubscribeFromAttackAnimatorEvent(const Action&) override {}
    void PlayTrigger(const std::string&) override {}
    void SetAnimationParameter(const std::string&, const std::any&) override {}

protected:
    SilentBotAnimationsComponent() = default;
};

} // namespace Features::Bots::VisualComponents
