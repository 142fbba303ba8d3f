/*
 * Turns the moments of a tower's life into plays of feedback players, with one slot for each
 * supported moment. The slots are filled by content through the names in Describe or by code
 * through Assemble. The attack, click, spawn, upgrade and placement calls then pass their slot to
 * PlayIfSet, so a call made before its slot is filled shows nothing.
 */
#pragma once
#include "Features/Towers/Components/AnimationsComponents/ATowerAnimationsComponent.h"
#include "engine/Animation/Feedbacks/FeedbackPlayer.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Ref.h"

namespace Features::Towers::Components::AnimationsComponents {

/// Plays one optional feedback player per moment; idle, subscriptions, triggers and parameters
/// do nothing.
class FeedbackTowerAnimationsComponent final : public ATowerAnimationsComponent {
  public:
    void PlayIdleAnimation() override {}
    void PlayAttackAnimation() override { PlayIfSet(_attackFeedback); }
    void PlayClickAnimation() override { PlayIfSet(_clickFeedback); }
    void PlaySpawnTowerAnimation() override { PlayIfSet(_spawnTowerFeedback); }
    void PlayUpgradeTowerAnimation() override { PlayIfSet(_upgradeTowerFeedback); }
    // Death and hit are not overridden here, so the base's empty bodies serve them.
    void PlayIngredientPlacementAnimation() override { PlayIfSet(_ingredientPlacementFeedback); }
    void SubscribeToAnimatorEvent(const std::string&, Engine::Delegate<>) override {}
    // The delegate is dropped and never called, so an attack mode must not wait for this event to
    // release its shot.
    void SubscribeToAttackAnimatorEvent(Engine::Delegate<>) override {}
    void UnsubscribeFromAttackAnimatorEvent(const Engine::Delegate<>&) override {}
    void UnsubscribeFromAnimatorEvent(const std::string&, const Engine::Delegate<>&) override {}
    void PlayTrigger(const std::string&) override {}
    // The base's int, float and bool setters all end here, so they have no effect either.
    void SetAnimationParameter(const std::string&, const std::any&) override {}

    // An unset member is valid and leaves that moment without a visual.
    struct Feedbacks {
        Engine::Ref<Engine::FeedbackPlayer> attack;
        Engine::Ref<Engine::FeedbackPlayer> click;
        Engine::Ref<Engine::FeedbackPlayer> spawnTower;
        Engine::Ref<Engine::FeedbackPlayer> upgradeTower;
        Engine::Ref<Engine::FeedbackPlayer> ingredientPlacement;
    };
    /// For components built in code; content sets the players in the template.
    void Assemble(const Feedbacks& feedbacks);

    // The strings are the names content uses for the slots, so renaming a member must not change
    // its string.
    static void Describe(Engine::FieldList<FeedbackTowerAnimationsComponent>& fields) {
        fields.Field("_attackFeedback", &FeedbackTowerAnimationsComponent::_attackFeedback)
            .Field("_clickFeedback", &FeedbackTowerAnimationsComponent::_clickFeedback)
            .Field("_spawnTowerFeedback", &FeedbackTowerAnimationsComponent::_spawnTowerFeedback)
            .Field("_upgradeTowerFeedback", &FeedbackTowerAnimationsComponent::_upgradeTowerFeedback)
            .Field("_ingredientPlacementFeedback", &FeedbackTowerAnimationsComponent::_ingredientPlacementFeedback);
    }

  private:
    // Keeps the base's rule that a missing visual is no failure: without a player the call simply
    // returns.
    static void PlayIfSet(const Engine::Ref<Engine::FeedbackPlayer>& feedback) {
        if (Engine::FeedbackPlayer* player = feedback.TryGet()) {
            player->Play();
        }
    }

    Engine::Ref<Engine::FeedbackPlayer> _attackFeedback;
    Engine::Ref<Engine::FeedbackPlayer> _clickFeedback;
    Engine::Ref<Engine::FeedbackPlayer> _spawnTowerFeedback;
    Engine::Ref<Engine::FeedbackPlayer> _upgradeTowerFeedback;
    Engine::Ref<Engine::FeedbackPlayer> _ingredientPlacementFeedback;
};

} // namespace Features::Towers::Components::AnimationsComponents
