#pragma once
// The feedback back-end: each kind of moment plays its own feedback player. Walking and
// standing exclude each other (one stops the other); a hit flashes only while the bot shows its
// normal colour, so a bot tinted by an effect keeps its tint. Feedback players raise no
// animation events, so attack actions subscribed here never run and triggers and parameters do
// nothing.
#include <any>
#include <string>

#include "Features/Bots/VisualComponents/ABotAnimationsComponent.h"
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Ref.h"

namespace Features::Bots::VisualComponents {

class FeedbackBotAnimationsComponent : public ABotAnimationsComponent {
public:
    /// The base start, then the walk's position feedbacks take the movement duration and its
    /// scale feedbacks the shadow duration.
    void Start() override;

    void PlayIdleAnimation() override;
    void PlayMoveAnimation() override;
    void PlayAttackAnimation() override { Play(_attackFeedback); }
    void PlayDeathAnimation() override { Play(_deathFeedback); }
    void PlayHitAnimation() override;

    void SubscribeToAnimatorEvent(const std::string&, Action) override {}
    void SubscribeToAttackAnimatorEvent(Action) override {}
    void UnsubscribeFromAnimatorEvent(const std::string&, const Action&) override {}
    void UnsubscribeFromAttackAnimatorEvent(const Action&) override {}
    void PlayTrigger(const std::string&) override {}
    void SetAnimationParameter(const std::string&, const std::any&) override {}

    /// For bots built in code; content sets these through the template.
    void SetFeedbacks(Engine::Ref<Engine::FeedbackPlayer> idle, Engine::Ref<Engine::FeedbackPlayer> move,
                      Engine::Ref<Engine::FeedbackPlayer> attack, Engine::Ref<Engine::FeedbackPlayer> death,
                      Engine::Ref<Engine::FeedbackPlayer> hit) {
        _idleFeedback = idle;
        _moveFeedback = move;
        _attackFeedback = attack;
        _deathFeedback = death;
        _hitFeedback = hit;
    }

    static void Describe(Engine::FieldList<FeedbackBotAnimationsComponent>& fields) {
        fields.Field("_idleFeedback", &FeedbackBotAnimationsComponent::_idleFeedback)
            .Field("_moveFeedback", &FeedbackBotAnimationsComponent::_moveFeedback)
            .Field("_attackFeedback", &FeedbackBotAnimationsComponent::_attackFeedback)
            .Field("_deathFeedback", &FeedbackBotAnimationsComponent::_deathFeedback)
            .Field("_hitFeedback", &FeedbackBotAnimationsComponent::_hitFeedback)
            .Field("_movementAnimationDuration", &FeedbackBotAnimationsComponent::_movementAnimationDuration)
            .Field("_shadowAnimationDuration", &FeedbackBotAnimationsComponent::_shadowAnimationDuration);
    }

private:
    static void Play(const Engine::Ref<Engine::FeedbackPlayer>& player);

    Engine::Ref<Engine::FeedbackPlayer> _idleFeedback;
    Engine::Ref<Engine::FeedbackPlayer> _moveFeedback;
    Engine::Ref<Engine::FeedbackPlayer> _attackFeedback;
    Engine::Ref<Engine::FeedbackPlayer> _deathFeedback;
    Engine::Ref<Engine::FeedbackPlayer> _hitFeedback;
    float _movementAnimationDuration = 0.2f;
    float _shadowAnimationDuration = 0.4f;
};

} // namespace Features::Bots::VisualComponents
