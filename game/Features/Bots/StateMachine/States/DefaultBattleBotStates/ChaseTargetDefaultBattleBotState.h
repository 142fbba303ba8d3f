#pragma once
#include "Features/Bots/StateMachine/States/ABattleBotState.h"

namespace Features::Bots::StateMachine::States::DefaultBattleBotStates {

/// Follows an enemy of the anger range, re-aiming every frame at where it is now. Every 0.5 s
/// it checks that the enemy is still in the anger range and otherwise switches to the nearest
/// one there, or idles when none is left. A valid target found ends the chase in an attack; the
/// chased enemy gone, dead or turned friend ends it in idle.
class ChaseTargetDefaultBattleBotState final : public ABattleBotState {
public:
    static constexpr float CHECK_TARGET_INTERVAL = 0.5f;

    using ABattleBotState::ABattleBotState;

    void OnStateRegistered() override {}
    void OnStateActivated() override;
    /// Stops the walk, plays the idle animation and forgets the chased enemy.
    void OnStateDisabled() override;
    void Update() override;

    void ReportTargetFound(Engine::Ref<Shared::ABattleObject> target) override;
    void ReportTargetLost(Engine::Ref<Shared::ABattleObject> target) override;

    void SetChaseTarget(Engine::Ref<Shared::ABattleObject> target) { _chaseTarget = target; }
    const Engine::Ref<Shared::ABattleObject>& ChaseTarget() const { return _chaseTarget; }

private:
    /// True while the chase goes on; otherwise the bot has been sent to idle.
    bool RecheckAngerRange();
    bool IsChaseTargetAlive() const;

    Engine::Ref<Shared::ABattleObject> _chaseTarget;
    float _checkTargetTimer = 0.0f;
};

} // namespace Features::Bots::StateMachine::States::DefaultBattleBotStates
