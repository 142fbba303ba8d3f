#pragma once
#include <string_view>

#include "Features/Bots/Shared/Team.h"

namespace Features::Bots::Shared {

/// Published on a battle bot's event bus the first time the bot stands on its lasting
/// destination (the global move target its spawner gave it); once per bot.
class BotReachedDestinationEvent {
public:
    static constexpr std::string_view TypeName = "BotReachedDestinationEvent";
    explicit BotReachedDestinationEvent(Shared::Team team) : _team(team) {}
    /// The team of the bot that arrived.
    Shared::Team Team() const { return _team; }

private:
    Shared::Team _team;
};

} // namespace Features::Bots::Shared
