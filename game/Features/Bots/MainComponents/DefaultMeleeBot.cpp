/*
 * Starts the bot: the base class subscribes to the finder first, then RunStateMachine takes
 * ownership of a new default battle machine and enters its idle state.
 */
#include "Features/Bots/MainComponents/DefaultMeleeBot.h"

#include <memory>

#include "Features/Bots/StateMachine/Machines/DefaultBattleBotStateMachine.h"
#include "Features/Bots/StateMachine/States/DefaultBattleBotStates/IdleDefaultBattleBotState.h"

namespace Features::Bots::MainComponents {

void DefaultMeleeBot::Start() {
    ABattleBot::Start();
    RunStateMachine<StateMachine::States::DefaultBattleBotStates::IdleDefaultBattleBotState>(
        std::make_unique<StateMachine::Machines::DefaultBattleBotStateMachine>());
}

} // namespace Features::Bots::MainComponents
