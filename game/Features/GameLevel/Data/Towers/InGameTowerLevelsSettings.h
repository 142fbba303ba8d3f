#pragma once
#include "Features/GameLevel/Data/AInGameItems.h"
#include "Features/GameLevel/Data/Towers/InGameTowerLevelsSettingsItem.h"
#include "engine/Assets/FieldList.h"

#include <vector>

namespace Features::GameLevel::Data::Towers {

/// One tower type with its levels in authored order.
class InGameTowerLevelsSettings final : public AInGameItems {
  public:
    /// Used for a level whose item has no template, and for a level with no item.
    const TowerComponentPrefab& DefaultTowerPrefab() const { return _defaultTowerPrefab; }
    const std::vector<InGameTowerLevelsSettingsItem>& TowerLevels() const { return _towerLevels; }

    /// The first level item's template when that item exists and its template is set; else
    /// the default template.
    TowerComponentPrefab GetTowerPrefab(int level) const;
    /// The first item of exactly that level; `item` is nullptr when there is none. The pointer
    /// lives as long as this asset and is meant for the caller's own call only.
    bool TryGetTowerItem(int level, const InGameTowerLevelsSettingsItem*& item) const;

    void SetDefaultTowerPrefab(TowerComponentPrefab prefab) { _defaultTowerPrefab = std::move(prefab); }
    void SetTowerLevels(std::vector<InGameTowerLevelsSettingsItem> levels) { _towerLevels = std::move(levels); }

    static void Describe(Engine::FieldList<InGameTowerLevelsSettings>& fields);

  private:
    TowerComponentPrefab _defaultTowerPrefab;
    std::vector<InGameTowerLevelsSettingsItem> _towerLevels;
};

} // namespace Features::GameLevel::Data::Towers
