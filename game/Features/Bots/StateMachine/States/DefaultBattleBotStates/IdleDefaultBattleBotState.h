#pragma once
#include "Features/Bots/StateMachine/States/ABattleBotState.h"

namespace Features::Bots::StateMachine::States::DefaultBattleBotStates {

/// Where every battle bot starts. The bot stands still here; nothing moves it on yet.
class IdleDefaultBattleBotState final : public ABattleBotState {
public:
    using ABattleBotState::ABattleBotState;

    void OnStateRegistered() override {}
    void OnStateActivated() override {}
    void OnStateDisabled() override {}
    void Update() override {}
};

} // namespace Features::Bots::StateMachine::States::DefaultBattleBotStates
