#pragma once
// The bot's entry point for orders from outside. An order reaches the active state of the
// bot's state machine at once; before the machine exists (between the bot's creation and its
// first frame) it waits in a buffer that the bot flushes when it starts. The global move is
// different: it is stored, never buffered, and the idle state picks it up by itself.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "Features/Bots/BotCommandsComponents/BotCommandType.h"
#include "Features/Bots/Shared/ABattleObject.h"
#include "engine/Assets/FieldList.h"
#include "engine/Math/Vector3.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"

namespace Features::Bots::MainComponents {
class ABattleBot;
}
namespace Features::Bots::StateMachine::States {
class ABattleBotState;
}

namespace Features::Bots::BotCommandsComponents {

class BotCommandReceiver : public Engine::Behaviour {
public:
    /// Called by the bot's Initialize; throws ArgumentNullError("bot") for a missing bot.
    void Initialize(MainComponents::ABattleBot* bot);

    /// A global move replaces the stored destination; any other move goes to the active state
    /// now, or waits for the bot's start.
    void MoveTo(Engine::Vector3 point, BotCommandType commandType);
    /// Goes to the active state now, or waits for the bot's start.
    void AttackTarget(Engine::Ref<Shared::ABattleObject> target, BotCommandType commandType);
    /// True with the stored destination; false with the zero vector before any global move.
    bool TryGetGlobalMoveTarget(Engine::Vector3& target) const;
    /// Runs the waiting orders in arrival order, each against the state active when it runs,
    /// then forgets them. Keeps them while the bot has no active state; an order that throws
    /// ends the flush with its error and leaves the buffer as it was.
    void FlushBufferedCommands();

    /// Seconds a bot idles before it heads for its global destination; never below 0.
    float GlobalCommandDelay() const;
    const Engine::Ref<MainComponents::ABattleBot>& Owner() const { return _bot; }

    /// For bots built in code; content sets the delay through the template.
    void SetGlobalCommandDelay(float seconds) { _globalCommandDelay = seconds; }

    static void Describe(Engine::FieldList<BotCommandReceiver>& fields) {
        fields.Field("_globalCommandDelay", &BotCommandReceiver::_globalCommandDelay);
    }

private:
    using Command = std::function<void(StateMachine::States::ABattleBotState&)>;

    /// The state an order goes to: the active state of the owner's machine, or null while
    /// there is none (the order then waits).
    StateMachine::States::ABattleBotState* ActiveState() const;
    void ExecuteOrBuffer(Command command);

    std::vector<Command> _commandBuffer;
    float _globalCommandDelay = 0.5f;
    Engine::Ref<MainComponents::ABattleBot> _bot;
    std::optional<Engine::Vector3> _globalMoveTarget;
};

} // namespace Features::Bots::BotCommandsComponents
