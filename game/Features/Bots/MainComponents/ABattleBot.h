#pragma once
// A bot driven by a battle state machine. Finder reports and commands go to the machine's
// active state; the concrete bot creates the machine at its start. Until then the per-frame
// step does nothing and commands other than the global move wait in the command receiver.
#include <memory>

#include "Features/Bots/BotCommandsComponents/BotCommandReceiver.h"
#include "Features/Bots/MainComponents/ABot.h"
#include "Features/Bots/StateMachine/States/ABattleBotState.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Ref.h"

namespace Features::Bots::MainComponents {

class ABattleBot : public ABot {
public:
    using BattleBotStateMachine = StateMachine::States::BattleBotStateMachine;

    /// The bot's own wiring, then the command receiver's.
    void Initialize(Engine::Transform* bulletsContainer) override;

    /// Null until the bot has started.
    BattleBotStateMachine* StateMachineService() const { return _stateMachineService.get(); }
    const Engine::Ref<BotCommandsComponents::BotCommandReceiver>& CommandReceiver() const { return _commandReceiver; }
    bool HasCommandReceiver() const { return static_cast<bool>(_commandReceiver); }
    /// For bots built in code; content assigns the receiver through the template.
    void SetCommandReceiver(Engine::Ref<BotCommandsComponents::BotCommandReceiver> receiver) { _commandReceiver = receiver; }

    /// Called by the move state each time the bot stands on the point it walked to: the first
    /// arrival at the global move target marks the bot and publishes BotReachedDestinationEvent
    /// on its bus (when it has one); later arrivals, and arrivals elsewhere, change nothing.
    void ReportMoveTargetReached(Engine::Vector3 point);
    /// Whether the bot has stood on its global move target at least once.
    bool HasReachedDestination() const { return _hasReachedDestination; }

    /// Subscribes to the target finder's reports.
    void Start() override;
    /// Runs the active state once the bot is initialised.
    void Update() override;
    void OnDestroy() override;

    static void Describe(Engine::FieldList<ABattleBot>& fields) {
        fields.Inherit<ABot>().Field("_commandReceiver", &ABattleBot::_commandReceiver);
    }

protected:
    ABattleBot();
    ~ABattleBot() override;

    /// The start of a concrete bot: takes the machine, registers its states, enters TIdleState,
    /// marks the bot initialised and lets the orders that arrived before run against that state.
    template <typename TIdleState>
    void RunStateMachine(std::unique_ptr<BattleBotStateMachine> machine) {
        _stateMachineService = std::move(machine);
        _stateMachineService->Initialise(this);
        _stateMachineService->template SetState<TIdleState>();
        SetIsInitialized(true);
        if (auto* receiver = _commandReceiver.TryGet()) {
            receiver->FlushBufferedCommands();
        }
    }

private:
    void OnTargetFound(Engine::Ref<Shared::ABattleObject> target);
    void OnTargetLost(Engine::Ref<Shared::ABattleObject> target);
    StateMachine::States::ABattleBotState* ActiveState() const;

    Engine::Ref<BotCommandsComponents::BotCommandReceiver> _commandReceiver;
    std::unique_ptr<BattleBotStateMachine> _stateMachineService;
    bool _hasReachedDestination = false;
};

} // namespace Features::Bots::MainComponents
