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
};

} // namespace Features::Bots::StateMachine::States
