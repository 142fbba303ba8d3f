/*
 * Keeps a bot attacking for as long as it has an attack component and a current target. The same
 * check runs on activation and in each update, and switches to idle itself when it fails, so
 * callers must stop at once on false.
 */
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/AttackDefaultBattleBotState.h"

#include "Features/Bots/MainComponents/ABattleBot.h"
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/IdleDefaultBattleBotState.h"

namespace Features::Bots::StateMachine::States::DefaultBattleBotStates {

void AttackDefaultBattleBotState::OnStateActivated() {
    // On false the idle state is already active and has stopped the walk itself.
    if (KeepAttackingOrIdle()) {
        StopMovement();
    }
}

void AttackDefaultBattleBotState::Update() {
    if (!KeepAttackingOrIdle()) {
        return;
    }
    // Needs no null test: the check above has just confirmed the bot and its attack component.
    auto* attack = BotBehaviour()->AttackComponent().TryGet();
    if (attack->CooldownTimer() <= 0.0f) {
        attack->AttackAllTargets();
    }
}

void AttackDefaultBattleBotState::ReportTargetLost(Engine::Ref<Shared::ABattleObject> target) {
    const auto* finder = Finder();
    // Losing one target does not end the attack while the finder still has another.
    if (target && (finder == nullptr || !finder->AnyTarget())) {
        StateMachineService().SetState<IdleDefaultBattleBotState>();
    }
}

bool AttackDefaultBattleBotState::KeepAttackingOrIdle() {
    const MainComponents::ABattleBot* bot = BotBehaviour();
    const auto* finder = Finder();
    if (bot != nullptr && bot->AttackComponent() && finder != nullptr && finder->AnyTarget()) {
        return true;
    }
    StateMachineService().SetState<IdleDefaultBattleBotState>();
    return false;
}

} // namespace Features::Bots::StateMachine::States::DefaultBattleBotStates
