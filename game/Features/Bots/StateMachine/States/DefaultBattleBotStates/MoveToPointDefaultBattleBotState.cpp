/*
 * Takes the bot to a stored point, which must be set before activation because the first walk step
 * runs there. Activation and updates share that step: it either requests movement or ends the walk
 * in idle. A move command during the walk changes the point without leaving the state.
 */
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/MoveToPointDefaultBattleBotState.h"

#include "Features/Bots/MainComponents/ABattleBot.h"
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/AttackDefaultBattleBotState.h"
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/IdleDefaultBattleBotState.h"

namespace Features::Bots::StateMachine::States::DefaultBattleBotStates {

void MoveToPointDefaultBattleBotState::OnStateDisabled() {
    StopMovement();
    PlayIdleAnimation();
}

void MoveToPointDefaultBattleBotState::ReportTargetFound(Engine::Ref<Shared::ABattleObject> target) {
    if (IsValidTarget(target)) {
        StateMachineService().SetState<AttackDefaultBattleBotState>();
    }
}

void MoveToPointDefaultBattleBotState::ReportMoveCommand(Engine::Vector3 destination,
                                                         BotCommandsComponents::BotCommandType) {
    // Stored even without a movement component, and needed by the next update, which would
    // otherwise head for the old point again.
    _targetPosition = destination;
    if (auto* movement = Movement()) {
        movement->MoveTo(destination);
    }
}

void MoveToPointDefaultBattleBotState::Walk() {
    auto* movement = Movement();
    if (movement != nullptr && !movement->IsOnDestinationPoint(_targetPosition)) {
        movement->MoveTo(_targetPosition);
        return;
    }
    // Without a movement component the bot idles too, but the point is not reported as reached.
    if (movement != nullptr) {
        if (MainComponents::ABattleBot* bot = BotBehaviour()) {
            // Reported before the switch, while this state is still the active one.
            bot->ReportMoveTargetReached(_targetPosition);
        }
    }
    StateMachineService().SetState<IdleDefaultBattleBotState>();
}

} // namespace Features::Bots::StateMachine::States::DefaultBattleBotStates
