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
//
// Ingredients: an add-ingredient card begins the placement mode (towers without an ingredient
// accept one) and waits on the bus for a tap on a tower; the first tap on a built tower without
// an ingredient places it, answers the card with a CardAppliedEvent (the tower's ingredients
// container, or no point when the ingredient could not be made) and ends the mode on every
// tower. A placement that could never end (no bus, no tower able to take it) is refused up
// front. An ingredient template whose root carries no ingredient is destroyed again, logged.
#include "Core/Services/Events/IEventBus.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/GameLevel/Data/CardDtos/AddIngredientInGameCardDto.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/Towers/Components/ATowerComponent.h"
#include "Features/Towers/Components/Tower.h"
#include "Features/Towers/Components/TowerPlacementComponent.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/Prefab.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Features::GameLevel::Services {
class LevelManagementService;
}
namespace Features::GameLevel::Data::CardDtos {
class BuildNewTowerInGameCardDto;
class UpgradeTowerInGameCardDto;
class UpgradeIngredientInGameCardDto;
} // namespace Features::GameLevel::Data::CardDtos

namespace Features::Towers::Ingredients {
class ATowerIngredient;
}

namespace Features::GameLevel::Placements {

class SpawnTowerService final : public Engine::Behaviour {
  public:
    using Tower = Towers::Components::Tower;
    using ATowerComponent = Towers::Components::ATowerComponent;
    using TowerPlacementComponent = Towers::Components::TowerPlacementComponent;
    using ATowerIngredient = Towers::Ingredients::ATowerIngredient;
    using Placement = std::pair<Engine::Ref<TowerPlacementComponent>, Engine::Ref<Tower>>;

    /// Some live placement has no live tower.
    bool ContainsFreePlacement() const;
    /// Some placement has a live tower.
    bool ContainsBuiltTowers() const;
    /// The live towers, in placement order.
    std::vector<Engine::Ref<Tower>> AllTowers() const;
    /// The live ingredient objects of AllTowers, in placement order.
    std::vector<Engine::Ref<ATowerIngredient>> AllIngredients() const;
    /// Every placement with its tower (unset while free), in placement order.
    const std::vector<Placement>& TowerPlacements() const { return _towerPlacements; }

    /// The build-tower card: the base and the level's template from the game settings' tower
    /// collection, on the first free placement. nullptr (with a warning) as BuildTower, or
    /// when the level has no game settings.
    ATowerComponent* SpawnNewTower(const Data::CardDtos::BuildNewTowerInGameCardDto& dto);
    /// The upgrade-tower card: the template of the card's level for the tower's own id.
    /// nullptr (with a warning) for an absent tower or settings, as UpgradeTower otherwise.
    ATowerComponent* UpgradeExistingTower(const Data::CardDtos::UpgradeTowerInGameCardDto& dto);

    /// The add-ingredient card: every tower enters the placement mode (accepting exactly when
    /// its TowerInfo has no ingredient) and the next tap on an accepting tower places the
    /// card's ingredient. False (with a warning, nothing changed) without a bus or without a
    /// built tower free of ingredients. A second card while one waits replaces it.
    bool BeginTowerIngredientPlacement(const Data::CardDtos::AddIngredientInGameCardDto& dto);
    /// An add-ingredient card waits for its tap.
    bool IsIngredientPlacementPending() const { return _addIngredientInGameCardDto.has_value(); }
    /// The bus handler during placement: a tap on an absent or unbuilt tower, or on one that has
    /// an ingredient, is ignored and the mode goes on.
    void OnTowerIngredientPlacement(Events::GlobalEvents::TowerClickEvent& eventData);
    /// The upgrade-ingredient card: the card level's template replaces the tower's ingredient,
    /// keeping its id. nullptr (with a warning) for an absent tower, a tower without an
    /// ingredient or a template without one.
    ATowerIngredient* UpgradeTowerIngredient(const Data::CardDtos::UpgradeIngredientInGameCardDto& dto);
    /// A copy of `ingredientPrefab` under the tower's ingredients container, set on the tower.
    /// nullptr (with a warning, no copy left behind) when the template is absent, its root has
    /// no ingredient or the tower refuses it.
    ATowerIngredient* SetTowerIngredientInternal(Tower& tower, const Engine::Ref<Engine::Prefab>& ingredientPrefab,
                                                 const std::string& ingredientStringId, int ingredientLevel,
                                                 Engine::Ref<Engine::Sprite> ingredientImage = {});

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
    /// Leaves the bus when a placement was still waiting.
    void OnDestroy() override;

    /// The level's parts, for levels assembled in code (content sets them in the template).
    /// Placements are collected again from the new container.
    struct Parts {
        Engine::Ref<Services::LevelManagementService> levelManagementService;
        Engine::Ref<Data::GameSettings> gameSettings;
        Engine::Ref<Engine::Transform> towersContainer;
        Engine::Ref<Engine::Transform> towerPlacementsContainer;
        /// The bus to wait on for taps; the level management service's when unset.
        std::shared_ptr<Core::Services::Events::IEventBus> eventBus{};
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
    std::shared_ptr<Core::Services::Events::IEventBus> LevelEventBus() const;
    Engine::GameObject* InstantiatePlain(const Engine::Prefab& prefab, Engine::Transform* parent) const;
    void StopWaitingForTaps();

    Engine::Ref<Services::LevelManagementService> _levelManagementService;
    Engine::Ref<Data::GameSettings> _gameSettings;
    Engine::Ref<Engine::Transform> _towersContainer;
    Engine::Ref<Engine::Transform> _towerPlacementsContainer;
    std::vector<Placement> _towerPlacements;
    std::shared_ptr<Core::Services::Events::IEventBus> _eventBus;
    std::optional<Data::CardDtos::AddIngredientInGameCardDto> _addIngredientInGameCardDto;
    // While an ingredient waits for a tower: the bus the taps come from and the card is answered on.
    std::shared_ptr<Core::Services::Events::IEventBus> _placementBus;
    Core::Services::Events::Subscription _towerTaps;
};

} // namespace Features::GameLevel::Placements
