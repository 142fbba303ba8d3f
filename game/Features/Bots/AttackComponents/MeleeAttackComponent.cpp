/*
 * Carries out melee attacks by starting the animation now and dealing damage later, when a landing
 * handler runs. Both attack forms share Attack and differ in the handler they bind, for all
 * current targets or the first one. Each handler reads the targets afresh and ends in Strike.
 */
#include "Features/Bots/AttackComponents/MeleeAttackComponent.h"

#include "Features/Bots/VisualComponents/ABotAnimationsComponent.h"

namespace Features::Bots::AttackComponents {

void MeleeAttackComponent::AttackAllTargetsInternal(const TargetList&) {
    // Replaces the base class's loop over targets, so one attack plays one animation however many
    // targets there are.
    Attack(Engine::Bind(this, &MeleeAttackComponent::LandOnAllTargets));
}

void MeleeAttackComponent::AttackInternal(const Engine::Ref<Shared::ABattleObject>&) {
    Attack(Engine::Bind(this, &MeleeAttackComponent::OnAttackPerformed));
}

void MeleeAttackComponent::Attack(const Landing& landing) {
    // Subscribed before the animation starts, so the handler is in place when its event fires.
    SubscribeLandingOnce(landing);
    if (auto* animations = OwnerAnimations()) {
        animations->PlayAttackAnimation();
    }
    if (_attackPerformByTime) {
        StartDelayedLanding(_attackPerformingCooldown, landing);
    }
}

// By index over the live list: a strike can kill a target and so change the list.
void MeleeAttackComponent::LandOnAllTargets() {
    const TargetList& targets = LiveTargets();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Strike(targets[i]);
    }
}

void MeleeAttackComponent::OnAttackPerformed() {
    // With no target left this passes an unset reference, which Strike ignores.
    Strike(FirstTarget());
}

void MeleeAttackComponent::Strike(const Engine::Ref<Shared::ABattleObject>& target) const {
    const Engine::Ref<Shared::ABattleObject> held = target; // the list entry may move
    if (Shared::ABattleObject* object = held.TryGet(); object && object->IsAlive()) {
        object->TakeDamage(InitialDamage());
    }
}

} // namespace Features::Bots::AttackComponents
