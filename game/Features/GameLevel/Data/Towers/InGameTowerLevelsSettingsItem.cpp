/*
 * Ties the members of a tower type's level item to their authored field names.
 */
#include "Features/GameLevel/Data/Towers/InGameTowerLevelsSettingsItem.h"

#include "Features/Towers/Components/ATowerComponent.h"

namespace Features::GameLevel::Data::Towers {

void InGameTowerLevelsSettingsItem::Describe(Engine::FieldList<InGameTowerLevelsSettingsItem>& fields) {
    // Each string is the name its value is authored under, so renaming a member does not call for
    // renaming its string. `_inCardVisualObjectPrefab` has neither a setter nor a constructor
    // parameter, so this list is how it gets its value.
    fields.Field("_name", &InGameTowerLevelsSettingsItem::_name)
        .Field("_level", &InGameTowerLevelsSettingsItem::_level)
        .Field("_towerPrefab", &InGameTowerLevelsSettingsItem::_towerPrefab)
        .Field("_towerCardViewPrefab", &InGameTowerLevelsSettingsItem::_towerCardViewPrefab)
        .Field("_description", &InGameTowerLevelsSettingsItem::_description)
        .Field("_inCardIcon", &InGameTowerLevelsSettingsItem::_inCardIcon)
        .Field("_towerInGameImage", &InGameTowerLevelsSettingsItem::_towerInGameImage)
        .Field("_inCardVisualObjectPrefab", &InGameTowerLevelsSettingsItem::_inCardVisualObjectPrefab);
}

} // namespace Features::GameLevel::Data::Towers
