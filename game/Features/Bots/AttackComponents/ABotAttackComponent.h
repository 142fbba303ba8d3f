#pragma once
// Strikes the bot's current targets whenever the attack state finds the cooldown run out. Each
// attack draws the next cooldown at random from the template's range (both ends included); the
// timer runs down every frame, also while the bot walks or idles, and starts at 0, so a fresh
// bot attacks on its first attack-state frame. The concrete attacks decide how a strike lands.
//
// For the concrete attacks the base also keeps the two ways a strike lands: on the attack
// animation's event (a handler subscribed at most once, so one event lands one strike however
// many attacks began) and after a delay of scaled time (a frame routine; the latest handle is
// kept and stopped with the component, an earlier one still running lands on its own).
#include <utility>
#include <vector>

#include "Features/Bots/Shared/ABattleObject.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Delegate.h"
#include "engine/Objects/Ref.h"
#include "engine/Routines/Routine.h"

namespace Features::Bots::MainComponents {
class ABot;
}
namespace Features::Bots::VisualComponents {
class ABotAnimationsComponent;
}

namespace Features::Bots::AttackComponents {

class ABotAttackComponent : public Engine::Behaviour {
public:
    using TargetList = std::vector<Engine::Ref<Shared::ABattleObject>>;

    /// Called by the bot's Initialize; throws ArgumentNullError("owner") for a missing bot.
    void Initialize(MainComponents::ABot* owner);
    const Engine::Ref<MainComponents::ABot>& Owner() const { return _owner; }

    /// Seconds until the next attack may start; ready at 0 or less.
    float CooldownTimer() const { return _cooldownTimer; }
    bool IsReadyToAttack() const { return _cooldownTimer <= 0.0f; }
    float InitialDamage() const { return _initialDamage; }
    /// The shortest cooldown the template allows.
    float InitialAttackCooldownFrom() const { return _initialAttackCooldownFrom; }
    /// Nothing without a current target; otherwise draws the next cooldown and attacks the
    /// finder's live list of current targets.
    void AttackAllTargets();

    /// Runs the cooldown down by the frame's delta time.
    void Update() override;
    /// Stops the latest delayed landing and drops the animation-event handlers.
    void OnDestroy() override;

    /// For bots built in code; content sets these through the template.
    void SetCooldownRange(float fromSeconds, float toSeconds) {
        _initialAttackCooldownFrom = fromSeconds;
        _initialAttackCooldownTo = toSeconds;
    }
    void SetInitialDamage(float damage) { _initialDamage = damage; }

    static void Describe(Engine::FieldList<ABotAttackComponent>& fields) {
        fields.Field("_initialAttackCooldownFrom", &ABotAttackComponent::_initialAttackCooldownFrom)
            .Field("_initialAttackCooldownTo", &ABotAttackComponent::_initialAttackCooldownTo)
            .Field("_initialDamage", &ABotAttackComponent::_initialDamage);
    }

protected:
    ABotAttackComponent() = default;

    /// One strike on one target.
    virtual void AttackInternal(const Engine::Ref<Shared::ABattleObject>& target) = 0;
    /// Attacks every target of the live list that exists and is alive; variants replace it.
    virtual void AttackAllTargetsInternal(const TargetList& targets);
    virtual void StopAttackInternal() = 0;

    using Landing = Engine::Delegate<>;
    /// The owner's finder's live list of current targets; empty without owner or finder.
    const TargetList& LiveTargets() const;
    /// The owner's finder's first current target; unset when there is none.
    Engine::Ref<Shared::ABattleObject> FirstTarget() const;
    /// The owner's animations component; nullptr without one.
    VisualComponents::ABotAnimationsComponent* OwnerAnimations() const;
    /// Subscribes `landing` to the owner's attack animation event unless it already is.
    void SubscribeLandingOnce(const Landing& landing);
    /// Removes every handler SubscribeLandingOnce added (from components that still exist).
    void UnsubscribeLandings();
    /// Calls `landing` after `seconds` of scaled time (at least 0.1); keeps the handle.
    void StartDelayedLanding(float seconds, Landing landing);

private:
    Engine::Routine LandAfter(float seconds, Landing landing);

    struct Subscription {
        Engine::Ref<VisualComponents::ABotAnimationsComponent> animations;
        Landing landing;
    };
    std::vector<Subscription> _subscriptions;
    Engine::Coroutine _attackCoroutine;

    float _initialAttackCooldownFrom = 0.5f;
    float _initialAttackCooldownTo = 1.0f;
    float _initialDamage = 1.0f;
    float _cooldownTimer = 0.0f;
    Engine::Ref<MainComponents::ABot> _owner;
};

} // namespace Features::Bots::AttackComponents
