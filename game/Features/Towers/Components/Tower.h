#pragma once
// The tower base: the object that stands on one placement for the whole level and keeps what
// survives upgrades (team, stats, target finder, ingredient container). The visible, attacking
// part is a tower component that SetTower puts in and UpgradeTower exchanges whole; the old one
// is disposed and destroyed before the new one is initialised.
//
// At most one ingredient sits in the ingredient container at a time. Placing one (new or an
// upgrade) takes the old one's modifiers and effects out of the stats before destroying it, then
// initialises the new one and adds its lists, so no entry of an older level remains.
//
// Absent parts are never dereferenced: a base without a stats or find-enemy component still
// builds (it fires with base values or not at all) and says so in the log; an upgrade before
// the first SetTower, or with an absent component, is refused with an error in the log; so is
// an ingredient before SetTower, an absent ingredient, or an ingredient upgrade on a tower
// without one.
//
// Tutorial: the first build, a new ingredient and the start of ingredient placement report the
// game settings' tutorial steps, and placement runs the tower hand pass over the settings'
// tower conditions. Steps go to the game scene's progression service (through its locator, as
// the conditions themselves read it); outside the game scene, or without settings, nothing is
// reported and the hand stays as it is.
#include "Core/Services/Events/IEventBus.h"
#include "Features/Bots/Shared/ABattleObject.h"
#include "Features/Bots/Shared/Team.h"
#include "Features/Events/GlobalEvents.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/Progression/Components/DefaultTutorialHand.h"
#include "Features/Progression/IProgressionService.h"
#include "Features/Towers/Data/TowerInfo.h"
#include "Features/Towers/Data/TowerMode.h"
#include "engine/Assets/FieldList.h"
#include "engine/Injection/Injectable.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/Sprite.h"

#include <memory>
#include <optional>
#include <string>

namespace Features::Towers::Components {

class ATowerComponent;
class BulletsContainer;
class TowerStatsComponent;

namespace FindEnemyComponents {
class ATowerFindEnemyComponent;
}
} // namespace Features::Towers::Components

namespace Features::Towers::Ingredients {
class ATowerIngredient;
}

namespace Features::Towers::Components {

class Tower final : public Engine::Injectable<Tower, Engine::Behaviour> {
  public:
    using ATowerFindEnemyComponent = FindEnemyComponents::ATowerFindEnemyComponent;

    /// Injection; a missing bus is an ArgumentNullError naming "eventBus".
    void Construct(std::shared_ptr<Core::Services::Events::IEventBus> eventBus,
                   std::shared_ptr<Progression::IProgressionService> progressionService);

    /// First build of this base: a fresh TowerInfo, the component parented under the tower
    /// container at local zero and initialised, the finder handed the component. An absent
    /// component is refused (logged); an absent bullets container is logged and passed on.
    void SetTower(ATowerComponent* towerComponent, BulletsContainer* bulletsContainer, const std::string& stringId,
                  int level, Engine::Ref<Engine::Sprite> towerImage = {});
    /// Exchanges the component for the next level's; id, ingredient, stats and the finder's
    /// lists stay. Refused (logged) before SetTower or with an absent component.
    void UpgradeTower(ATowerComponent* towerComponent, BulletsContainer* bulletsContainer, int level,
                      Engine::Ref<Engine::Sprite> towerImage = {});

    /// Places a new ingredient: TowerInfo records it, the old ingredient goes (its lists out of
    /// the stats first), the new one is parented under the ingredient container at local zero,
    /// initialised and its lists added. False (logged, nothing changed) before SetTower or for
    /// an absent ingredient; the caller then owns the refused object.
    bool SetIngredient(Ingredients::ATowerIngredient* ingredient, const std::string& ingredientStringId,
                       int ingredientLevel, Engine::Ref<Engine::Sprite> ingredientImage = {});
    /// Exchanges the ingredient for the next level's, keeping its id. False (logged, nothing
    /// changed) when the tower has no ingredient or `ingredient` is absent or already placed.
    bool UpgradeIngredient(Ingredients::ATowerIngredient* ingredient, int level,
                           Engine::Ref<Engine::Sprite> ingredientImage = {});

    /// Ingredient-placement mode: towers that accept an ingredient show the enabled area and
    /// sort above the others (3000), the rest show the disabled area.
    void EnableForIngredientPlacement(bool isEnabled);
    /// Back to Default: areas hidden, sorting back at 1000.
    void FinishIngredientPlacement();
    /// From EnableForIngredientPlacement, accepting or not, to FinishIngredientPlacement: the
    /// game stands paused for the player's tap on a tower, and no tap fires.
    bool IsIngredientPlacementRunning() const { return _isIngredientPlacementRunning; }

    /// `other` is alive as an engine object and fights on another team.
    bool IsEnemy(const Engine::Ref<Bots::Shared::ABattleObject>& other) const;
    /// IsEnemy and the object counts as alive.
    bool IsValidTarget(const Engine::Ref<Bots::Shared::ABattleObject>& other) const;

    /// A tap reached this tower (through its component): publishes the tower-click event, in
    /// every mode.
    void ReportClick();

    /// Every renderer under the base at 3000 / 1000, with child depth offsets.
    void SetSelectedSortingLayer();
    void SetDefaultSortingLayer();

    Engine::Ref<Engine::Transform> IngredientsContainer() const { return _ingredientsContainer; }
    Engine::Ref<ATowerComponent> TowerComponent() const { return _towerComponent; }
    Engine::Ref<Ingredients::ATowerIngredient> IngredientObject() const { return _ingredientObject; }
    /// nullptr before SetTower.
    const Data::TowerInfo* TowerInfo() const { return _towerInfo ? &*_towerInfo : nullptr; }
    Engine::Ref<TowerStatsComponent> StatsComponent() const { return _statsComponent; }
    Engine::Ref<ATowerFindEnemyComponent> FindEnemyComponent() const { return _findEnemyComponent; }
    Bots::Shared::Team Team() const { return _team; }
    Engine::Ref<GameLevel::Data::GameSettings> GameSettings() const { return _gameSettings; }
    Data::TowerMode TowerMode() const { return _towerMode; }

    bool HasTower() const { return static_cast<bool>(_towerComponent); }
    /// The placed ingredient object is live.
    bool HasIngredient() const { return static_cast<bool>(_ingredientObject); }
    bool HasStatsComponent() const { return static_cast<bool>(_statsComponent); }
    bool HasFindEnemyComponent() const { return static_cast<bool>(_findEnemyComponent); }
    bool IsInIngredientPlacementMode() const { return _towerMode == Data::TowerMode::IngredientPlacement; }

    void Start() override;
    void OnDestroy() override;

    /// The base's parts, for bases built in code (content sets them in the template).
    struct Parts {
        Bots::Shared::Team team = Bots::Shared::Team::PlayerTeam;
        Engine::Ref<Engine::Transform> towerContainer;
        Engine::Ref<Engine::Transform> ingredientsContainer;
        Engine::Ref<Engine::GameObject> ingredientPlacementEnabledArea;
        Engine::Ref<Engine::GameObject> ingredientPlacementDisabledArea;
        Engine::Ref<TowerStatsComponent> statsComponent;
        Engine::Ref<GameLevel::Data::GameSettings> gameSettings;
        Engine::Ref<ATowerFindEnemyComponent> findEnemyComponent;
        Engine::Ref<Progression::Components::DefaultTutorialHand> towerTutorialHand;
    };
    void Assemble(const Parts& parts);
    /// The spawner hands its level's settings to a base whose template names none (a template
    /// cannot name the game settings without a cycle once the settings name the templates).
    void SetGameSettings(Engine::Ref<GameLevel::Data::GameSettings> gameSettings) { _gameSettings = gameSettings; }

    static void Describe(Engine::FieldList<Tower>& fields);

  private:
    void AdoptTowerComponent(ATowerComponent& towerComponent, BulletsContainer* bulletsContainer,
                             Engine::Ref<Engine::Sprite> towerImage, bool isUpgrade);
    void RemoveTowerIfExistsInternal();
    void UpdateIngredientContainerPosition(const ATowerComponent& towerComponent);
    void AdoptIngredient(Ingredients::ATowerIngredient& ingredient, const std::string& stringId, int level,
                         Engine::Ref<Engine::Sprite> ingredientImage, bool isUpgrade);
    void RemoveIngredientIfExistsInternal();
    void ApplyIngredientModifiers(const Ingredients::ATowerIngredient& ingredient);
    void RemoveIngredientModifiers(const Ingredients::ATowerIngredient& ingredient);
    void SetPlacementAreas(bool enabledShown, bool disabledShown);
    void SetSortingUnderBase(int sortingOrder);
    void OnMainPointDamaged(Events::GlobalEvents::MainPointDamagedEvent&);
    void ReportTutorialStep(const std::string& (GameLevel::Data::TutorialSettings::*step)() const) const;
    void HandleTutorialConditions();

    Bots::Shared::Team _team = Bots::Shared::Team::PlayerTeam;
    Engine::Ref<Engine::Transform> _towerContainer;
    Engine::Ref<Engine::Transform> _ingredientsContainer;
    Engine::Ref<Engine::GameObject> _ingredientPlacementEnabledArea;
    Engine::Ref<Engine::GameObject> _ingredientPlacementDisabledArea;
    Engine::Ref<TowerStatsComponent> _statsComponent;
    Engine::Ref<GameLevel::Data::GameSettings> _gameSettings;
    Engine::Ref<Progression::Components::DefaultTutorialHand> _towerTutorialHand;
    Engine::Ref<ATowerFindEnemyComponent> _findEnemyComponent;
    Engine::Ref<ATowerComponent> _towerComponent;
    Engine::Ref<Ingredients::ATowerIngredient> _ingredientObject;
    std::optional<Data::TowerInfo> _towerInfo;
    Data::TowerMode _towerMode = Data::TowerMode::Default;
    bool _isIngredientPlacementRunning = false;
    std::shared_ptr<Core::Services::Events::IEventBus> _eventBus;
    std::shared_ptr<Progression::IProgressionService> _progressionService;
    Core::Services::Events::Subscription _mainPointDamaged;
};

} // namespace Features::Towers::Components
