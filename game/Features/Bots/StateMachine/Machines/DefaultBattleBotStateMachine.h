#pragma once
#include "Features/Bots/StateMachine/States/ABattleBotState.h"

namespace Features::Bots::StateMachine::Machines {

/// The machine of every battle bot. A new bot starts in its idle state.
class DefaultBattleBotStateMachine final : public States::BattleBotStateMachine {
protected:
    void RegisterStates() override;
};

} // namespace Features::Bots::StateMachine::Machines
