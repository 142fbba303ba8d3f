/*
 * Fills the machine with the four battle bot states, each built with a reference back to this
 * machine. Nothing is activated here, so the bot has no active state until SetState is called.
 */
#include "Features/Bots/StateMachine/Machines/DefaultBattleBotStateMachine.h"

#include <memory>

#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/AttackDefaultBattleBotState.h"
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/ChaseTargetDefaultBattleBotState.h"
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/IdleDefaultBattleBotState.h"
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/MoveToPointDefaultBattleBotState.h"

namespace Features::Bots::StateMachine::Machines {

void DefaultBattleBotStateMachine::RegisterStates() {
    using namespace States::DefaultBattleBotStates;
    // Each state is keyed by its concrete type, the same key SetState looks up; a switch to an
    // unregistered state throws std::out_of_range.
    RegisterState(std::make_unique<IdleDefaultBattleBotState>(*this));
    RegisterState(std::make_unique<MoveToPointDefaultBattleBotState>(*this));
    RegisterState(std::make_unique<AttackDefaultBattleBotState>(*this));
    RegisterState(std::make_unique<ChaseTargetDefaultBattleBotState>(*this));
}

} // namespace Features::Bots::StateMachine::Machines
