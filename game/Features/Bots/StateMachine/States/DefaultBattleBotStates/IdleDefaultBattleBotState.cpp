/*
 * Waits and picks the bot's next activity. Two timers run side by side: one counts the whole idle
 * period and gates the global move target, the other spaces out the searches for an enemy to
 * chase. Reports and move commands can end the idle between updates. Data for the next state goes
 * in through SetState's callback, which runs before that state's activation.
 */
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/IdleDefaultBattleBotState.h"

#include "Features/Bots/MainComponents/ABattleBot.h"
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/AttackDefaultBattleBotState.h"
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/ChaseTargetDefaultBattleBotState.h"
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/MoveToPointDefaultBattleBotState.h"
#include "engine/Time/Time.h"

namespace Features::Bots::StateMachine::States::DefaultBattleBotStates {

void IdleDefaultBattleBotState::OnStateActivated() {
    _idleTime = 0.0f;
    _angerCheckTimer = 0.0f;
    PlayIdleAnimation();
    StopMovement();
}

void IdleDefaultBattleBotState::OnStateDisabled() {
    _idleTime = 0.0f;
    _angerCheckTimer = 0.0f;
}

void IdleDefaultBattleBotState::Update() {
    const float deltaTime = Engine::Time::deltaTime();
    _idleTime += deltaTime;
    _angerCheckTimer += deltaTime;
    // Tried before the anger check, so when both are due in the same frame the walk wins.
    // Returning at once also keeps the anger check from switching state a second time.
    if (TryHeadForGlobalTarget()) {
        return;
    }
    if (_angerCheckTimer >= ANGER_CHECK_INTERVAL) {
        // With 0.08 s frames the search runs at 0.24 s, and the count then starts again from zero.
        _angerCheckTimer = 0.0f;
        CheckAnger();
    }
}

void IdleDefaultBattleBotState::ReportTargetFound(Engine::Ref<Shared::ABattleObject> target) {
    if (IsValidTarget(target)) {
        StateMachineService().SetState<AttackDefaultBattleBotState>();
    }
}

void IdleDefaultBattleBotState::ReportTargetLost(Engine::Ref<Shared::ABattleObject> target) {
    const auto* finder = Finder();
    if (target && finder && finder->IsSameTarget(target)) {
        // Re-entering the active state resets both timers, so the wait for the global move target
        // starts over.
        StateMachineService().SetState<IdleDefaultBattleBotState>();
    }
}

void IdleDefaultBattleBotState::ReportMoveCommand(Engine::Vector3 destination, BotCommandsComponents::BotCommandType) {
    // The walk tests its point during activation, so the destination has to be set before that;
    // setting it after SetState returned would be too late.
    StateMachineService().SetState<MoveToPointDefaultBattleBotState>(
        [destination](MoveToPointDefaultBattleBotState& move) { move.SetTargetPosition(destination); });
}

bool IdleDefaultBattleBotState::TryHeadForGlobalTarget() {
    const MainComponents::ABattleBot* bot = BotBehaviour();
    const auto* receiver = bot ? bot->CommandReceiver().TryGet() : nullptr;
    Engine::Vector3 destination;
    // The delay is tested before the target is requested. With a delay of 1 s, 0.9 s of idling
    // returns false; a delay of 0 lets the bot leave in its first update.
    if (receiver == nullptr || _idleTime < receiver->GlobalCommandDelay() ||
        !receiver->TryGetGlobalMoveTarget(destination)) {
        return false;
    }
    StateMachineService().SetState<MoveToPointDefaultBattleBotState>(
        [destination](MoveToPointDefaultBattleBotState& move) { move.SetTargetPosition(destination); });
    // Still true if the walk found itself on the point and has already returned to idle inside
    // SetState.
    return true;
}

void IdleDefaultBattleBotState::CheckAnger() {
    auto* finder = Finder();
    Engine::Ref<Shared::ABattleObject> enemy;
    // The last test also fills in the enemy, so it must stay behind the null test and ahead of the
    // switch.
    if (finder == nullptr || finder->AnyTarget() || !finder->TryGetNearestTargetInAngerRange(enemy)) {
        return;
    }
    StateMachineService().SetState<ChaseTargetDefaultBattleBotState>(
        [enemy](ChaseTargetDefaultBattleBotState& chase) { chase.SetChaseTarget(enemy); });
}

} // namespace Features::Bots::StateMachine::States::DefaultBattleBotStates
