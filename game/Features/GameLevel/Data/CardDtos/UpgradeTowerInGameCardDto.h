/*
 * Joins two sources in one card: texts, images and view come from the item of the target level,
 * fixed at construction, while the current level is read through the tower reference when asked.
 * With a tower at level 2 and an item of level 3, CurrentCardLevel gives 2 and the item's Level
 * gives 3. The two are not compared here, so whoever builds the record must pass a matching pair.
 */
#pragma once
#include "Features/GameLevel/Data/Cards/AInGameCardViewDto.h"
#include "Features/GameLevel/Data/Towers/InGameTowerLevelsSettingsItem.h"
#include "engine/Objects/Ref.h"

#include <string>

namespace Features::Towers::Components {
// A forward declaration is enough for the reference member; CurrentCardLevel needs the full class
// and is therefore defined in the source file.
class Tower;
}

namespace Features::GameLevel::Data::CardDtos {

using TowerRef = Engine::Ref<Features::Towers::Components::Tower>;

/// Upgrades a built tower; carries the item of the level the upgrade leads to.
class UpgradeTowerInGameCardDto final : public Cards::AInGameCardViewDto {
  public:
    UpgradeTowerInGameCardDto(Towers::InGameTowerLevelsSettingsItem towerLevelsSettingsItem, TowerRef tower,
                              CardViewPrefab defaultTowerCardViewPrefab, std::string towerStringId)
        : _towerLevelsSettingsItem(std::move(towerLevelsSettingsItem)), _tower(tower),
          _defaultTowerCardViewPrefab(std::move(defaultTowerCardViewPrefab)), _towerStringId(std::move(towerStringId)) {
    }

    // Hands out the reference and not the tower itself, so a caller has to check that it still
    // leads to one.
    const TowerRef& Tower() const { return _tower; }
    const Towers::InGameTowerLevelsSettingsItem& TowerLevelsSettingsItem() const { return _towerLevelsSettingsItem; }

    Cards::CardKind Kind() const override { return Cards::CardKind::UpgradeTower; }
    /// The settings' spelling of the type's id.
    const std::string& ItemStringId() const override { return _towerStringId; }
    /// The tower's level now (0 once the tower is gone).
    int CurrentCardLevel() const override;
    Engine::Ref<Engine::Sprite> InCardIcon() const override { return _towerLevelsSettingsItem.InCardIcon(); }
    Engine::Ref<Engine::Sprite> InGameImage() const override { return _towerLevelsSettingsItem.TowerInGameImage(); }
    Engine::Ref<Engine::Prefab> InCardVisualObjectPrefab() const override {
        return _towerLevelsSettingsItem.InCardVisualObjectPrefab();
    }
    const std::string& Description() const override { return _towerLevelsSettingsItem.Description(); }
    const std::string& Name() const override { return _towerLevelsSettingsItem.Name(); }
    // Fixed, unlike the cards for new items, which take the flag at construction.
    bool ShowAsNew() const override { return false; }
    CardViewPrefab GetCardViewPrefab() const override {
        return _towerLevelsSettingsItem.TowerCardViewPrefab().IsSet() ? _towerLevelsSettingsItem.TowerCardViewPrefab()
                                                                      : _defaultTowerCardViewPrefab;
    }

  private:
    Towers::InGameTowerLevelsSettingsItem _towerLevelsSettingsItem;
    // Not owned: the tower can disappear while the card is still held.
    TowerRef _tower;
    CardViewPrefab _defaultTowerCardViewPrefab;
    std::string _towerStringId;
};

} // namespace Features::GameLevel::Data::CardDtos
