/*
 * Picks a tower type's level item and template by exact level, and lists the type's fields
 * together with those of its base. The template lookup goes through the item lookup, so both
 * settle on the same item.
 */
#include "Features/GameLevel/Data/Towers/InGameTowerLevelsSettings.h"

#include "Features/Towers/Components/ATowerComponent.h"

namespace Features::GameLevel::Data::Towers {

TowerComponentPrefab InGameTowerLevelsSettings::GetTowerPrefab(int level) const {
    const InGameTowerLevelsSettingsItem* item = nullptr;
    // Only the first item of the level counts: with two items of level 2, the first without a
    // template, the default is returned and the second is not looked at.
    if (TryGetTowerItem(level, item) && item->TowerPrefab().IsSet()) {
        return item->TowerPrefab();
    }
    return _defaultTowerPrefab;
}

bool InGameTowerLevelsSettings::TryGetTowerItem(int level, const InGameTowerLevelsSettingsItem*& item) const {
    item = nullptr;
    for (const InGameTowerLevelsSettingsItem& candidate : _towerLevels) {
        if (candidate.Level() == level) {
            item = &candidate;
            return true;
        }
    }
    return false;
}

void InGameTowerLevelsSettings::Describe(Engine::FieldList<InGameTowerLevelsSettings>& fields) {
    fields.Inherit<AInGameItems>()
        .Field("_defaultTowerPrefab", &InGameTowerLevelsSettings::_defaultTowerPrefab)
        .Field("_towerLevels", &InGameTowerLevelsSettings::_towerLevels);
}

} // namespace Features::GameLevel::Data::Towers
