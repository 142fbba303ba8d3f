/*
 * Ties a wave item's members to their authored field names.
 */
#include "Features/GameLevel/Data/WaveItemSettings.h"

#include "Features/Bots/MainComponents/ABot.h"

namespace Features::GameLevel::Data {

void WaveItemSettings::Describe(Engine::FieldList<WaveItemSettings>& fields) {
    // `_botSelector` has no accessor and is listed all the same, so the editor's value has a
    // member to go to.
    fields.Field("_botSelector", &WaveItemSettings::_botSelector)
        .Field("_botPrefab", &WaveItemSettings::_botPrefab)
        .Field("_maxBotCountToSpawn", &WaveItemSettings::_maxBotCountToSpawn)
        .Field("_spawnDelay", &WaveItemSettings::_spawnDelay);
}

} // namespace Features::GameLevel::Data
