/*
 * Holds the data of one tower level, filled through the field list or, for settings assembled in
 * code, through the constructor and setters. Name, level and tower template have no setter, so
 * code gives them at construction. The tower type keeps its items in a vector and hands out
 * pointers to them, so an item must not be expected to outlive that vector.
 */
#pragma once
#include "Features/GameLevel/Data/AInGameItems.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/Prefab.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/Sprite.h"

#include <string>

namespace Features::Towers::Components {
// Declared but not included, which keeps the component's header out of every file that includes
// this one.
class ATowerComponent;
}

namespace Features::GameLevel::Data::Towers {

using TowerComponentPrefab = Engine::PrefabRef<Features::Towers::Components::ATowerComponent>;

/// One level of a tower type: the tower component placed at that level and what its card shows.
class InGameTowerLevelsSettingsItem {
  public:
    InGameTowerLevelsSettingsItem() = default;
    // Leaving out the template gives an unset one, and the level then falls back to the type's
    // default tower.
    InGameTowerLevelsSettingsItem(std::string name, int level, TowerComponentPrefab towerPrefab = {})
        : _name(std::move(name)), _level(level), _towerPrefab(std::move(towerPrefab)) {}

    const std::string& Name() const { return _name; }
    /// Matched exactly by every lookup.
    int Level() const { return _level; }
    // May be unset; this getter applies no fallback, GetTowerPrefab does.
    const TowerComponentPrefab& TowerPrefab() const { return _towerPrefab; }
    /// Unset means the type's default card view.
    const CardViewPrefab& TowerCardViewPrefab() const { return _towerCardViewPrefab; }
    const std::string& Description() const { return _description; }
    const Engine::Ref<Engine::Sprite>& InCardIcon() const { return _inCardIcon; }
    const Engine::Ref<Engine::Sprite>& TowerInGameImage() const { return _towerInGameImage; }
    const Engine::Ref<Engine::Prefab>& InCardVisualObjectPrefab() const { return _inCardVisualObjectPrefab; }

    /// This level's template when set, else `defaultTowerPrefab`.
    TowerComponentPrefab GetTowerPrefab(const TowerComponentPrefab& defaultTowerPrefab) const {
        // The result is a copy, so it does not depend on the lifetime of this item or of the
        // argument. It is still unset when both templates are.
        return _towerPrefab.IsSet() ? _towerPrefab : defaultTowerPrefab;
    }

    void SetTowerCardViewPrefab(CardViewPrefab prefab) { _towerCardViewPrefab = std::move(prefab); }
    void SetDescription(std::string description) { _description = std::move(description); }
    void SetInCardIcon(Engine::Ref<Engine::Sprite> icon) { _inCardIcon = icon; }
    void SetTowerInGameImage(Engine::Ref<Engine::Sprite> image) { _towerInGameImage = image; }

    static void Describe(Engine::FieldList<InGameTowerLevelsSettingsItem>& fields);

  private:
    std::string _name;
    // Lookups compare for equality, so an item left at 0 answers only to level 0.
    int _level = 0;
    TowerComponentPrefab _towerPrefab;
    CardViewPrefab _towerCardViewPrefab;
    std::string _description;
    Engine::Ref<Engine::Sprite> _inCardIcon;
    Engine::Ref<Engine::Sprite> _towerInGameImage;
    Engine::Ref<Engine::Prefab> _inCardVisualObjectPrefab;
};

} // namespace Features::GameLevel::Data::Towers
