/*
 * Presents a tower that does not exist yet, so every answer comes from values fixed at
 * construction and no scene object is consulted. Texts, images and the card's visual object are
 * forwarded to the held level item, while the id, the default view and the new flag are passed in
 * beside it. Callers that switch on Kind can downcast and take the whole item through
 * TowerLevelsSettingsItem.
 */
#pragma once
#include "Features/GameLevel/Data/Cards/AInGameCardViewDto.h"
#include "Features/GameLevel/Data/Towers/InGameTowerLevelsSettingsItem.h"

#include <string>

namespace Features::GameLevel::Data::CardDtos {

/// Builds a new tower of the type on the first free placement; carries the type's level-1 item.
class BuildNewTowerInGameCardDto final : public Cards::AInGameCardViewDto {
  public:
    BuildNewTowerInGameCardDto(Towers::InGameTowerLevelsSettingsItem towerLevelsSettingsItem,
                               CardViewPrefab defaultTowerCardViewPrefab, std::string towerStringId, bool showAsNew)
        : _towerLevelsSettingsItem(std::move(towerLevelsSettingsItem)), _towerStringId(std::move(towerStringId)),
          _defaultTowerCardViewPrefab(std::move(defaultTowerCardViewPrefab)), _showAsNew(showAsNew) {}

    const Towers::InGameTowerLevelsSettingsItem& TowerLevelsSettingsItem() const { return _towerLevelsSettingsItem; }

    Cards::CardKind Kind() const override { return Cards::CardKind::BuildNewTower; }
    const std::string& ItemStringId() const override { return _towerStringId; }
    // Stays 0 whatever level the carried item has, because the card shows the level reached so far
    // and a tower not yet built has none.
    int CurrentCardLevel() const override { return 0; }
    Engine::Ref<Engine::Sprite> InCardIcon() const override { return _towerLevelsSettingsItem.InCardIcon(); }
    Engine::Ref<Engine::Sprite> InGameImage() const override { return _towerLevelsSettingsItem.TowerInGameImage(); }
    Engine::Ref<Engine::Prefab> InCardVisualObjectPrefab() const override {
        return _towerLevelsSettingsItem.InCardVisualObjectPrefab();
    }
    const std::string& Description() const override { return _towerLevelsSettingsItem.Description(); }
    const std::string& Name() const override { return _towerLevelsSettingsItem.Name(); }
    bool ShowAsNew() const override { return _showAsNew; }
    /// The level's own view when its reference is set, else the stored default.
    CardViewPrefab GetCardViewPrefab() const override {
        // An item without a view of its own gets the one passed to the constructor. That fallback
        // is not checked here, so the result is unset when both are.
        return _towerLevelsSettingsItem.TowerCardViewPrefab().IsSet() ? _towerLevelsSettingsItem.TowerCardViewPrefab()
                                                                      : _defaultTowerCardViewPrefab;
    }

  private:
    Towers::InGameTowerLevelsSettingsItem _towerLevelsSettingsItem;
    std::string _towerStringId;
    CardViewPrefab _defaultTowerCardViewPrefab;
    bool _showAsNew;
};

} // namespace Features::GameLevel::Data::CardDtos
