#include "Features/Bots/StateMachine/States/ABattleBotState.h"

#include "Features/Bots/MainComponents/ABattleBot.h"

namespace Features::Bots::StateMachine::States {

MainComponents::ABattleBot* ABattleBotState::BotBehaviour() const {
    return StateMachineService().ParentBehaviour();
}

void ABattleBotState::ReportTriggerEnter(Engine::Collider*) {}
void ABattleBotState::ReportTriggerExit(Engine::Collider*) {}
void ABattleBotState::ReportTargetFound(Engine::Ref<Shared::ABattleObject>) {}
void ABattleBotState::ReportTargetLost(Engine::Ref<Shared::ABattleObject>) {}
void ABattleBotState::ReportMoveCommand(Engine::Vector3, BotCommandsComponents::BotCommandType) {}
void ABattleBotState::ReportAttackCommand(Engine::Ref<Shared::ABattleObject>, BotCommandsComponents::BotCommandType) {}

} // namespace Features::Bots::StateMachine::States
