#pragma once
#include "Features/Bots/StateMachine/States/ABattleBotState.h"

namespace Features::Bots::StateMachine::States::DefaultBattleBotStates {

/// Stands and attacks the finder's current targets each time the attack cooldown has run out;
/// it neither turns nor moves the bot. Without an attack component or a current target the bot
/// idles again (on activation, in any frame, or on a lost report).
class AttackDefaultBattleBotState final : public ABattleBotState {
public:
    using ABattleBotState::ABattleBotState;

    void OnStateRegistered() override {}
    void OnStateActivated() override;
    void OnStateDisabled() override {}
    void Update() override;

    void ReportTargetLost(Engine::Ref<Shared::ABattleObject> target) override;

private:
    /// True when the bot can attack; otherwise it has been sent to idle.
    bool KeepAttackingOrIdle();
};

} // namespace Features::Bots::StateMachine::States::DefaultBattleBotStates
