#pragma once
// Fills the range lists from two trigger volumes through their collision relays: one for the
// attack range, one for the wider anger range. The relays report objects, not colliders: a bot
// enters with its first collider and leaves with its last, so a bot with several colliders
// stays in range while any of them is inside. A bot destroyed inside leaves without an exit;
// the clean-ups before every selection drop it.
#include "Core/Components/Collisions/CollisionHandleComponent.h"
#include "Features/Bots/FindTargetComponents/AFindTargetComponent.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Ref.h"

namespace Features::Bots::FindTargetComponents {

class CollisionFindTargetComponent final : public AFindTargetComponent {
public:
    using Relay = Core::Components::Collisions::CollisionHandleComponent;

    /// Subscribes to the relays set in the template.
    void Awake() override;
    void OnDestroy() override;

    /// For finders built in code: leaves the previous relays and, once awake, listens to these.
    void SetCollisionHandles(Engine::Ref<Relay> attack, Engine::Ref<Relay> anger);
    const Engine::Ref<Relay>& AttackCollisionHandle() const { return _attackCollisionHandle; }
    const Engine::Ref<Relay>& AngerCollisionHandle() const { return _angerCollisionHandle; }

    /// An enemy that is not yet listed or current joins the attack list.
    void OnAttackTriggerEnterTarget(Shared::ABattleObject& target);
    /// Leaves the attack list; a current target is dropped at once and reported lost.
    void OnAttackTriggerExitTarget(Shared::ABattleObject& target);
    /// An enemy that is not yet listed or current joins the anger list.
    void OnAngerTriggerEnterTarget(Shared::ABattleObject& target);
    void OnAngerTriggerExitTarget(Shared::ABattleObject& target);

    static void Describe(Engine::FieldList<CollisionFindTargetComponent>& fields) {
        fields.Inherit<AFindTargetComponent>()
            .Field("_attackCollisionHandle", &CollisionFindTargetComponent::_attackCollisionHandle)
            .Field("_angerCollisionHandle", &CollisionFindTargetComponent::_angerCollisionHandle);
    }

private:
    void Subscribe();
    void Unsubscribe();
    /// Appends an enemy that is neither current nor already in `list`.
    void Enter(TargetList& list, Shared::ABattleObject& target);

    Engine::Ref<Relay> _attackCollisionHandle;
    Engine::Ref<Relay> _angerCollisionHandle;
    bool _subscribed = false;
};

} // namespace Features::Bots::FindTargetComponents
