#pragma once
#include "Features/Bots/StateMachine/States/ABattleBotState.h"

namespace Features::Bots::StateMachine::Machines {

/// The machine of every battle bot: idle, move to point, attack and chase target. A new bot
/// starts in its idle state.
class DefaultBattleBotStateMachine final : public States::BattleBotStateMachine {
protected:
    void RegisterStates() override;
};

} // namespace Features::Bots::StateMachine::Machines
