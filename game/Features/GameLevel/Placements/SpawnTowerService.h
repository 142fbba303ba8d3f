#pragma once
// The level's tower placements and the towers built on them.
//
// The placements are the active TowerPlacementComponents under the placements container when
// the service wakes (depth-first hierarchy order); they never change afterwards, and a built
// placement stays built for the level's life. A new tower goes on the first free placement in
// that order: the base template is instantiated under the towers container, moved onto the
// placement with no rotation, entered in the map, and given the level's tower component.
// Every copy goes through the level's resolver (so its components are injected), else plain.
// A base whose template names no game settings gets the level's.
//
// Nothing is built from absent parts: without a free placement, a base template or a component
// template the build is refused with a warning and nothing is instantiated. Without a level
// management service (a service assembled in code) the copies are plain and get no bullets
// container, which is logged.
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/Towers/Components/ATowerComponent.h"
#include "Features/Towers/Components/Tower.h"
#include "Features/Towers/Components/TowerPlacementComponent.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/Sprite.h"

#include <string>
#include <utility>
#include <vector>

namespace Features::GameLevel::Services {
class LevelManagementService;
}
namespace Features::GameLevel::Data::CardDtos {
class BuildNewTowerInGameCardDto;
class UpgradeTowerInGameCardDto;
} // namespace Features::GameLevel::Data::CardDtos

namespace Features::GameLevel::Placements {

class SpawnTowerService final : public Engine::Behaviour {
  public:
    using Tower = Towers::Components::Tower;
    using ATowerComponent = Towers::Components::ATowerComponent;
    using TowerPlacementComponent = Towers::Components::TowerPlacementComponent;
    using Placement = std::pair<Engine::Ref<TowerPlacementComponent>, Engine::Ref<Tower>>;

    /// Some live placement has no live tower.
    bool ContainsFreePlacement() const;
    /// Some placement has a live tower.
    bool ContainsBuiltTowers() const;
    /// The live towers, in placement order.
    std::vector<Engine::Ref<Tower>> AllTowers() const;
    /// Every placement with its tower (unset while free), in placement order.
    const std::vector<Placement>& TowerPlacements() const { return _towerPlacements; }

    /// The build-tower card: the base and the level's template from the game settings' tower
    /// collection, on the first free placement. nullptr (with a warning) as BuildTower, or
    /// when the level has no game settings.
    ATowerComponent* SpawnNewTower(const Data::CardDtos::BuildNewTowerInGameCardDto& dto);
    /// The upgrade-tower card: the template of the card's level for the tower's own id.
    /// nullptr (with a warning) for an absent tower or settings, as UpgradeTower otherwise.
    ATowerComponent* UpgradeExistingTower(const Data::CardDtos::UpgradeTowerInGameCardDto& dto);

    /// Builds a tower of the given templates on the first free placement: the base from
    /// `towerBasePrefab`, its component from `towerPrefab`, set with the id, level and image.
    /// Returns the new component, or nullptr (with a warning, nothing instantiated) when there
    /// is no free placement or a template is absent.
    ATowerComponent* BuildTower(const Engine::PrefabRef<Tower>& towerBasePrefab,
                                const Engine::PrefabRef<ATowerComponent>& towerPrefab, const std::string& towerStringId,
                                int level, Engine::Ref<Engine::Sprite> towerImage = {});
    /// Gives a built tower the component of `towerPrefab` at `level`; its id, ingredient and
    /// stats stay. nullptr (with a warning, nothing instantiated) for a tower that was never
    /// set or an absent template.
    ATowerComponent* UpgradeTower(Tower& tower, const Engine::PrefabRef<ATowerComponent>& towerPrefab, int level,
                                  Engine::Ref<Engine::Sprite> towerImage = {});

    /// The first live placement, in placement order, without a live tower; unset when all are
    /// built.
    Engine::Ref<TowerPlacementComponent> GetFreePlacement() const;

    void Awake() override;

    /// The level's parts, for levels assembled in code (content sets them in the template).
    /// Placements are collected again from the new container.
    struct Parts {
        Engine::Ref<Services::LevelManagementService> levelManagementService;
        Engine::Ref<Data::GameSettings> gameSettings;
        Engine::Ref<Engine::Transform> towersContainer;
        Engine::Ref<Engine::Transform> towerPlacementsContainer;
    };
    void Assemble(const Parts& parts);

    static void Describe(Engine::FieldList<SpawnTowerService>& fields);

  private:
    void CollectPlacements();
    ATowerComponent* InstantiateNewTowerInternal(const Engine::PrefabRef<Tower>& towerBasePrefab,
                                                 const Engine::PrefabRef<ATowerComponent>& towerPrefab,
                                                 const std::string& towerStringId, int level,
                                                 const Engine::Ref<TowerPlacementComponent>& towerPlacement,
                                                 Engine::Ref<Engine::Sprite> towerImage);
    template <typename T> T* InstantiateUnderTowers(const Engine::PrefabRef<T>& prefab) const;
    Towers::Components::BulletsContainer* LevelBulletsContainer() const;
    /// The service's own settings, else the level's.
    Engine::Ref<Data::GameSettings> LevelGameSettings() const;

    Engine::Ref<Services::LevelManagementService> _levelManagementService;
    Engine::Ref<Data::GameSettings> _gameSettings;
    Engine::Ref<Engine::Transform> _towersContainer;
    Engine::Ref<Engine::Transform> _towerPlacementsContainer;
    std::vector<Placement> _towerPlacements;
};

} // namespace Features::GameLevel::Placements
