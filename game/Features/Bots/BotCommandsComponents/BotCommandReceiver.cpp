/*
 * Routes orders to the bot's active state, or keeps them as closures until there is one. Both
 * order methods go through ExecuteOrBuffer, which asks ActiveState whether the order can run now,
 * and FlushBufferedCommands later replays what was kept. A global move bypasses this path and only
 * overwrites a stored point that others poll.
 */
#include "Features/Bots/BotCommandsComponents/BotCommandReceiver.h"

#include <algorithm>
#include <utility>

#include "Features/Bots/MainComponents/ABattleBot.h"
#include "engine/Injection/ThrowIfNull.h"

namespace Features::Bots::BotCommandsComponents {

using StateMachine::States::ABattleBotState;

void BotCommandReceiver::Initialize(MainComponents::ABattleBot* bot) {
    _bot = Engine::ThrowIfNull(bot, "bot");
}

void BotCommandReceiver::MoveTo(Engine::Vector3 point, BotCommandType commandType) {
    if (commandType == BotCommandType::GlobalTargetCommand) {
        _globalMoveTarget = point;
        return;
    }
    // The closure captures by value because it may run long after this call has returned.
    ExecuteOrBuffer([point, commandType](ABattleBotState& state) { state.ReportMoveCommand(point, commandType); });
}

void BotCommandReceiver::AttackTarget(Engine::Ref<Shared::ABattleObject> target, BotCommandType commandType) {
    // The command type is only passed on here. Even a global attack order is delivered or buffered
    // and never stored like a global move.
    ExecuteOrBuffer([target, commandType](ABattleBotState& state) { state.ReportAttackCommand(target, commandType); });
}

bool BotCommandReceiver::TryGetGlobalMoveTarget(Engine::Vector3& target) const {
    // The output is written in both cases, so a caller that ignores the result reads the zero
    // vector and not a stale value.
    target = _globalMoveTarget.value_or(Engine::Vector3{});
    return _globalMoveTarget.has_value();
}

void BotCommandReceiver::FlushBufferedCommands() {
    // Walked by index: a state may send new orders while it handles one, and those run at once.
    for (std::size_t i = 0; i < _commandBuffer.size(); ++i) {
        ABattleBotState* state = ActiveState();
        if (state == nullptr) {
            return;
        }
        // Copied out of the buffer because the order may add to the buffer while it runs, and a
        // reallocation would destroy the function being executed.
        const Command command = _commandBuffer[i];
        command(*state);
    }
    _commandBuffer.clear();
}

float BotCommandReceiver::GlobalCommandDelay() const {
    return std::max(0.0f, _globalCommandDelay);
}

ABattleBotState* BotCommandReceiver::ActiveState() const {
    const auto* bot = _bot.TryGet();
    if (bot == nullptr || bot->StateMachineService() == nullptr) {
        return nullptr;
    }
    return bot->StateMachineService()->ActiveState();
}

void BotCommandReceiver::ExecuteOrBuffer(Command command) {
    if (ABattleBotState* state = ActiveState()) {
        command(*state);
        return;
    }
    _commandBuffer.push_back(std::move(command));
}

} // namespace Features::Bots::BotCommandsComponents
