/*
 * Lists a world's fields for reading, with LevelSettings included in full because the header only
 * forward-declares it.
 */
#include "Features/GameLevel/Data/WorldSettings.h"

#include "Features/GameLevel/Data/LevelSettings.h"

namespace Features::GameLevel::Data {

void WorldSettings::Describe(Engine::FieldList<WorldSettings>& fields) {
    fields.Field("_worldName", &WorldSettings::_worldName).Field("_levels", &WorldSettings::_levels);
}

} // namespace Features::GameLevel::Data
