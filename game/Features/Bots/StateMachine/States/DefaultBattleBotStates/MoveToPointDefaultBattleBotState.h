#pragma once
#include "Features/Bots/StateMachine/States/ABattleBotState.h"

namespace Features::Bots::StateMachine::States::DefaultBattleBotStates {

/// Walks to a point, asking the movement again every frame, and idles once there (also at once
/// when it starts on the point, or without a movement component). A valid target found stops
/// the walk for an attack; no chase ever starts from here.
class MoveToPointDefaultBattleBotState final : public ABattleBotState {
public:
    using ABattleBotState::ABattleBotState;

    void OnStateRegistered() override {}
    void OnStateActivated() override { Walk(); }
    /// Stops the walk and plays the idle animation.
    void OnStateDisabled() override;
    void Update() override { Walk(); }

    void ReportTargetFound(Engine::Ref<Shared::ABattleObject> target) override;
    /// The new point replaces the old one at once.
    void ReportMoveCommand(Engine::Vector3 destination, BotCommandsComponents::BotCommandType commandType) override;

    void SetTargetPosition(Engine::Vector3 targetPosition) { _targetPosition = targetPosition; }
    Engine::Vector3 TargetPosition() const { return _targetPosition; }

private:
    void Walk();

    Engine::Vector3 _targetPosition{};
};

} // namespace Features::Bots::StateMachine::States::DefaultBattleBotStates
