#pragma once
#include "Features/GameLevel/Data/Towers/InGameTowerLevelsSettings.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Objects/Ref.h"

#include <string_view>
#include <vector>

namespace Features::Towers::Components {
class Tower;
}

namespace Features::GameLevel::Data::Towers {

/// Every tower type of the game and the base object that stands on a placement. Types are found
/// by id ignoring case and levels by exact level, the first match in list order winning; a miss
/// gives false and an empty result, and logs nothing.
class InGameTowersCollectionSettings {
  public:
    using TowerBasePrefabRef = Engine::PrefabRef<Features::Towers::Components::Tower>;

    const TowerBasePrefabRef& TowerBasePrefab() const { return _towerBasePrefab; }
    /// An entry may be absent (null in the file); lookups pass over it.
    const std::vector<Engine::Ref<InGameTowerLevelsSettings>>& TowersSettings() const { return _towersSettings; }

    /// The first type with the id; true when it is a live asset.
    bool TryGetTowerSettings(std::string_view towerStringId,
                             const InGameTowerLevelsSettings*& towerLevelsSettings) const;
    /// That type's first item of the level.
    bool TryGetTowerItem(std::string_view towerStringId, int level,
                         const InGameTowerLevelsSettingsItem*& towerLevelsSettingsItem) const;
    /// The type's template for the level (its default when the level has none); unset for an
    /// id that names no type.
    TowerComponentPrefab GetTowerPrefab(std::string_view towerStringId, int level) const;

    void SetTowerBasePrefab(TowerBasePrefabRef prefab) { _towerBasePrefab = std::move(prefab); }
    void SetTowersSettings(std::vector<Engine::Ref<InGameTowerLevelsSettings>> towers) {
        _towersSettings = std::move(towers);
    }

    static void Describe(Engine::FieldList<InGameTowersCollectionSettings>& fields);

  private:
    TowerBasePrefabRef _towerBasePrefab;
    std::vector<Engine::Ref<InGameTowerLevelsSettings>> _towersSettings;
};

} // namespace Features::GameLevel::Data::Towers
