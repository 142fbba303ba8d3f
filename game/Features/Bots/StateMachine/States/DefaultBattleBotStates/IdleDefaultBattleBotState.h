#pragma once
#include "Features/Bots/StateMachine/States/ABattleBotState.h"

namespace Features::Bots::StateMachine::States::DefaultBattleBotStates {

/// Where every battle bot starts and comes back to. The bot stands; once it has idled for the
/// command receiver's delay it heads for its global move target, and every 0.2 s of idling,
/// while it has no current target, it chases the nearest enemy of its anger range. A valid
/// target found sends it to attack; a move command sends it walking at once.
class IdleDefaultBattleBotState final : public ABattleBotState {
public:
    static constexpr float ANGER_CHECK_INTERVAL = 0.2f;

    using ABattleBotState::ABattleBotState;

    void OnStateRegistered() override {}
    /// Restarts both timers, plays the idle animation and stops the walk.
    void OnStateActivated() override;
    void OnStateDisabled() override;
    void Update() override;

    void ReportTargetFound(Engine::Ref<Shared::ABattleObject> target) override;
    /// A lost report for a target that is still current restarts the idle.
    void ReportTargetLost(Engine::Ref<Shared::ABattleObject> target) override;
    void ReportMoveCommand(Engine::Vector3 destination, BotCommandsComponents::BotCommandType commandType) override;

private:
    /// True when the bot has switched to its walk.
    bool TryHeadForGlobalTarget();
    void CheckAnger();

    float _idleTime = 0.0f;
    float _angerCheckTimer = 0.0f;
};

} // namespace Features::Bots::StateMachine::States::DefaultBattleBotStates
