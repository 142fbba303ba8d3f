/*
 * Finds a tower type by id and leaves the question of the level to that type. The item and
 * template lookups both go through TryGetTowerSettings, so the id rule and the skipping of absent
 * entries live in one place. Nothing is cached: each call scans the list again, and a replaced
 * list takes effect at the next call.
 */
#include "Features/GameLevel/Data/Towers/InGameTowersCollectionSettings.h"

#include "Core/Extensions/StringExtensions.h"
#include "Features/Towers/Components/ATowerComponent.h"
#include "Features/Towers/Components/Tower.h"

namespace Features::GameLevel::Data::Towers {

bool InGameTowersCollectionSettings::TryGetTowerSettings(std::string_view towerStringId,
                                                         const InGameTowerLevelsSettings*& towerLevelsSettings) const {
    towerLevelsSettings = nullptr;
    for (const Engine::Ref<InGameTowerLevelsSettings>& entry : _towersSettings) {
        const InGameTowerLevelsSettings* settings = entry.TryGet();
        // The null test has to come first, since an absent entry has no id to read.
        if (settings && Core::Extensions::StringExtensions::EqualsIgnoreCase(settings->ItemStringId(), towerStringId)) {
            towerLevelsSettings = settings;
            return true;
        }
    }
    return false;
}

bool InGameTowersCollectionSettings::TryGetTowerItem(
    std::string_view towerStringId, int level, const InGameTowerLevelsSettingsItem*& towerLevelsSettingsItem) const {
    // Cleared here because an unknown id ends the call before the type's own lookup, which would
    // otherwise clear it.
    towerLevelsSettingsItem = nullptr;
    const InGameTowerLevelsSettings* settings = nullptr;
    return TryGetTowerSettings(towerStringId, settings) && settings->TryGetTowerItem(level, towerLevelsSettingsItem);
}

TowerComponentPrefab InGameTowersCollectionSettings::GetTowerPrefab(std::string_view towerStringId, int level) const {
    const InGameTowerLevelsSettings* settings = nullptr;
    // An unset result does not prove the id unknown: a known type gives one too when neither the
    // level nor its default has a template.
    return TryGetTowerSettings(towerStringId, settings) ? settings->GetTowerPrefab(level) : TowerComponentPrefab();
}

void InGameTowersCollectionSettings::Describe(Engine::FieldList<InGameTowersCollectionSettings>& fields) {
    fields.Field("_towerBasePrefab", &InGameTowersCollectionSettings::_towerBasePrefab)
        .Field("_towersSettings", &InGameTowersCollectionSettings::_towersSettings);
}

} // namespace Features::GameLevel::Data::Towers
