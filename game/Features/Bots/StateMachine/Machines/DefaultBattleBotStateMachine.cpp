#include "Features/Bots/StateMachine/Machines/DefaultBattleBotStateMachine.h"

#include <memory>

#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/IdleDefaultBattleBotState.h"

namespace Features::Bots::StateMachine::Machines {

void DefaultBattleBotStateMachine::RegisterStates() {
    using States::DefaultBattleBotStates::IdleDefaultBattleBotState;
    RegisterState(std::make_unique<IdleDefaultBattleBotState>(*this));
}

} // namespace Features::Bots::StateMachine::Machines
