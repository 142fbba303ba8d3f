/*
 * Ties the team entry's members to their field names, with the full bot class included that the
 * header only declares.
 */
#include "Features/GameLevel/Data/PlayerTeamSettings.h"

#include "Features/Bots/MainComponents/ABot.h"

namespace Features::GameLevel::Data {

void PlayerTeamSettings::Describe(Engine::FieldList<PlayerTeamSettings>& fields) {
    fields.Field("_botPrefab", &PlayerTeamSettings::_botPrefab).Field("_count", &PlayerTeamSettings::_count);
}

} // namespace Features::GameLevel::Data
