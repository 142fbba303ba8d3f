/*
 * Gives the concrete battle bot states their access to the bot. Its parts are resolved through the
 * machine's parent on each call, and an absent bot or part becomes null, false or no action
 * instead of an error. The report handlers at the end are empty defaults, so a state overrides
 * just the ones it reacts to.
 */
#include "Features/Bots/StateMachine/States/ABattleBotState.h"

#include "Features/Bots/MainComponents/ABattleBot.h"

namespace Features::Bots::StateMachine::States {

// Null until the machine has been given a parent through Initialise or SetParentBehaviour, which
// is why the helpers below test it.
MainComponents::ABattleBot* ABattleBotState::BotBehaviour() const {
    return StateMachineService().ParentBehaviour();
}

FindTargetComponents::AFindTargetComponent* ABattleBotState::Finder() const {
    const MainComponents::ABattleBot* bot = BotBehaviour();
    return bot ? bot->FindTargetComponent().TryGet() : nullptr;
}

MovementComponents::ABotMovementComponent* ABattleBotState::Movement() const {
    const MainComponents::ABattleBot* bot = BotBehaviour();
    return bot ? bot->MovementComponent().TryGet() : nullptr;
}

VisualComponents::ABotAnimationsComponent* ABattleBotState::Animations() const {
    const MainComponents::ABattleBot* bot = BotBehaviour();
    return bot ? bot->AnimationsComponent().TryGet() : nullptr;
}

// Without a bot no target is valid, so a found report is then ignored and a chase falls back to
// idle.
bool ABattleBotState::IsValidTarget(const Engine::Ref<Shared::ABattleObject>& target) const {
    const MainComponents::ABattleBot* bot = BotBehaviour();
    return bot != nullptr && bot->IsValidTarget(target);
}

void ABattleBotState::PlayIdleAnimation() const {
    if (auto* animations = Animations()) {
        animations->PlayIdleAnimation();
    }
}

void ABattleBotState::StopMovement() const {
    if (auto* movement = Movement()) {
        movement->Stop();
    }
}

void ABattleBotState::ReportTriggerEnter(Engine::Collider*) {}
void ABattleBotState::ReportTriggerExit(Engine::Collider*) {}
void ABattleBotState::ReportTargetFound(Engine::Ref<Shared::ABattleObject>) {}
void ABattleBotState::ReportTargetLost(Engine::Ref<Shared::ABattleObject>) {}
void ABattleBotState::ReportMoveCommand(Engine::Vector3, BotCommandsComponents::BotCommandType) {}
void ABattleBotState::ReportAttackCommand(Engine::Ref<Shared::ABattleObject>, BotCommandsComponents::BotCommandType) {}

} // namespace Features::Bots::StateMachine::States
