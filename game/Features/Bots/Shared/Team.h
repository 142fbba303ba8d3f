#pragma once
#include <array>
#include <cstdint>

#include "engine/Assets/EnumNames.h"

namespace Features::Bots::Shared {

/// The side a battle object fights on. Objects of different teams are enemies, so the two bot
/// teams fight each other as well as the player's team.
enum class Team : std::int32_t { PlayerTeam = 0, BotTeam_1 = 1, BotTeam_2 = 2 };

constexpr std::array<Engine::EnumName<Team>, 3> DescribeEnum(Team) {
    return {{{"PlayerTeam", Team::PlayerTeam}, {"BotTeam_1", Team::BotTeam_1}, {"BotTeam_2", Team::BotTeam_2}}};
}

/// The team that an object of `team` fights by default: the player's team for the first bot
/// team, the first bot team for every other team (the second bot team included).
constexpr Team EnemyTeamOf(Team team) {
    return team == Team::BotTeam_1 ? Team::PlayerTeam : Team::BotTeam_1;
}

} // namespace Features::Bots::Shared
