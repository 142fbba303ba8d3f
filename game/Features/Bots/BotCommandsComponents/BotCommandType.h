#pragma once
#include <array>
#include <cstdint>

#include "engine/Assets/EnumNames.h"

namespace Features::Bots::BotCommandsComponents {

enum class BotCommandType : std::int32_t {
    /// An order for the current moment, delivered to the active state.
    TemporaryCommand = 0,
    /// The bot's lasting destination, stored and picked up by the idle state.
    GlobalTargetCommand = 1,
};

constexpr std::array<Engine::EnumName<BotCommandType>, 2> DescribeEnum(BotCommandType) {
    return {{{"TemporaryCommand", BotCommandType::TemporaryCommand},
             {"GlobalTargetCommand", BotCommandType::GlobalTargetCommand}}};
}

} // namespace Features::Bots::BotCommandsComponents
