#pragma once
#include "Features/Bots/BotCommandsComponents/BotCommandType.h"
#include "Features/Bots/Shared/ABattleObject.h"
#include "Features/Bots/StateMachine/Machines/AStateMachine.h"
#include "Features/Bots/StateMachine/States/AState.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Ref.h"

namespace Engine {
class Collider;
}
namespace Features::Bots::MainComponents {
class ABattleBot;
}
namespace Features::Bots::FindTargetComponents {
class AFindTargetComponent;
}
namespace Features::Bots::MovementComponents {
class ABotMovementComponent;
}
namespace Features::Bots::VisualComponents {
class ABotAnimationsComponent;
}

namespace Features::Bots::StateMachine::States {

class ABattleBotState;
using BattleBotStateMachine = Machines::AStateMachine<MainComponents::ABattleBot, ABattleBotState>;

/// A state of a battle bot's machine. The bot hands it finder reports and commands; each
/// report does nothing unless the state says otherwise.
class ABattleBotState : public AState<BattleBotStateMachine> {
public:
    using AState::AState;

    /// The bot that owns the machine.
    virtual MainComponents::ABattleBot* BotBehaviour() const;
    virtual void ReportTriggerEnter(Engine::Collider* other);
    virtual void ReportTriggerExit(Engine::Collider* other);
    virtual void ReportTargetFound(Engine::Ref<Shared::ABattleObject> target);
    virtual void ReportTargetLost(Engine::Ref<Shared::ABattleObject> target);
    virtual void ReportMoveCommand(Engine::Vector3 destination, BotCommandsComponents::BotCommandType commandType);
    virtual void ReportAttackCommand(Engine::Ref<Shared::ABattleObject> target,
                                     BotCommandsComponents::BotCommandType commandType);

protected:
    // The bot's parts as they are now; null when the bot or the part is absent. Valid for the
    // current call only.
    FindTargetComponents::AFindTargetComponent* Finder() const;
    MovementComponents::ABotMovementComponent* Movement() const;
    VisualComponents::ABotAnimationsComponent* Animations() const;
    /// Whether the bot exists and `target` is a valid target of it.
    bool IsValidTarget(const Engine::Ref<Shared::ABattleObject>& target) const;
    void PlayIdleAnimation() const;
    void StopMovement() const;
};

} // namespace Features::Bots::StateMachine::States
