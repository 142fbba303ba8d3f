/*
 * Drives the pursuit of one enemy. SetChaseTarget must supply the enemy before activation, or the
 * state goes straight to idle. Each update first validates the enemy, then at intervals checks its
 * range, and last moves towards its current position. Leaving the state clears the enemy, so code
 * that has switched state must not use it afterwards.
 */
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/ChaseTargetDefaultBattleBotState.h"

#include "Features/Bots/MainComponents/ABattleBot.h"
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/AttackDefaultBattleBotState.h"
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/IdleDefaultBattleBotState.h"
#include "engine/Time/Time.h"

namespace Features::Bots::StateMachine::States::DefaultBattleBotStates {

void ChaseTargetDefaultBattleBotState::OnStateActivated() {
    auto* movement = Movement();
    if (movement == nullptr || !IsChaseTargetAlive()) {
        StateMachineService().SetState<IdleDefaultBattleBotState>();
        return;
    }
    _checkTargetTimer = 0.0f;
    movement->MoveTo(_chaseTarget->Position());
}

void ChaseTargetDefaultBattleBotState::OnStateDisabled() {
    StopMovement();
    PlayIdleAnimation();
    // SetState disables the old state before it hands over new data, so restarting the chase with
    // another enemy does not lose that enemy here.
    _chaseTarget = {};
}

void ChaseTargetDefaultBattleBotState::Update() {
    if (Movement() == nullptr || !IsValidTarget(_chaseTarget)) {
        StateMachineService().SetState<IdleDefaultBattleBotState>();
        return;
    }
    _checkTargetTimer += Engine::Time::deltaTime();
    // The timer restarts from zero and drops the excess: with 0.2 s frames the check runs at 0.6
    // s, not 0.5 s.
    if (_checkTargetTimer >= CHECK_TARGET_INTERVAL) {
        _checkTargetTimer = 0.0f;
        // On false the switch to idle has already emptied _chaseTarget, and going on would
        // dereference it.
        if (!RecheckAngerRange()) {
            return;
        }
    }
    auto* movement = Movement();
    // Read after the range check, which may have replaced the enemy.
    const Engine::Vector3 targetPosition = _chaseTarget->Position();
    if (!movement->IsOnDestinationPoint(targetPosition)) {
        movement->MoveTo(targetPosition);
    }
}

void ChaseTargetDefaultBattleBotState::ReportTargetFound(Engine::Ref<Shared::ABattleObject> target) {
    if (IsValidTarget(target)) {
        _chaseTarget = {};
        // The found target is not passed along; the attack state takes its targets from the
        // finder.
        StateMachineService().SetState<AttackDefaultBattleBotState>();
    }
}

void ChaseTargetDefaultBattleBotState::ReportTargetLost(Engine::Ref<Shared::ABattleObject> target) {
    if (!target) {
        return;
    }
    // The lost target need not be the chased one, so the chase goes on while its own enemy lives.
    if (!IsChaseTargetAlive()) {
        StateMachineService().SetState<IdleDefaultBattleBotState>();
        return;
    }
    if (auto* movement = Movement()) {
        movement->MoveTo(_chaseTarget->Position());
    }
}

// Stays with the current enemy while it is in range, even if another is nearer.
bool ChaseTargetDefaultBattleBotState::RecheckAngerRange() {
    auto* finder = Finder();
    if (finder != nullptr && finder->IsTargetInAngerRange(_chaseTarget)) {
        return true;
    }
    Engine::Ref<Shared::ABattleObject> nearest;
    if (finder == nullptr || !finder->TryGetNearestTargetInAngerRange(nearest)) {
        StateMachineService().SetState<IdleDefaultBattleBotState>();
        return false;
    }
    _chaseTarget = nearest;
    // Update, the sole caller, has already made sure that the movement component exists.
    Movement()->MoveTo(_chaseTarget->Position());
    return true;
}

bool ChaseTargetDefaultBattleBotState::IsChaseTargetAlive() const {
    const Shared::ABattleObject* target = _chaseTarget.TryGet();
    return target != nullptr && target->IsAlive();
}

} // namespace Features::Bots::StateMachine::States::DefaultBattleBotStates
