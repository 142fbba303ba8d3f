/*
 * Turns battle cards into towers and ingredients, with one list of placement and tower pairs as
 * the shared record. Awake or Assemble must fill that list before anything can be built. Building
 * and upgrading run straight through: check the inputs, find the template, copy it, then hand the
 * copy to the tower. Placing an ingredient takes two steps: one stores the card and subscribes to
 * taps, the other runs on a tap and uses the card up. Settings and event bus come from the
 * service's own fields first, otherwise from the level management service.
 */
#include "Features/GameLevel/Placements/SpawnTowerService.h"

#include "Features/GameLevel/Data/CardDtos/BuildNewTowerInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/UpgradeIngredientInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/UpgradeTowerInGameCardDto.h"
#include "Features/GameLevel/Services/LevelManagementService.h"
#include "Features/Towers/Components/BulletsContainer.h"
#include "Features/Towers/Ingredients/ATowerIngredient.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Quaternion.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"

#include <algorithm>

namespace Features::GameLevel::Placements {

// Uses the same search as BuildTower, so the answer here matches the placement check a build would
// make at this moment.
bool SpawnTowerService::ContainsFreePlacement() const {
    return static_cast<bool>(GetFreePlacement());
}

bool SpawnTowerService::ContainsBuiltTowers() const {
    for (const auto& [placement, tower] : _towerPlacements) {
        if (tower) {
            return true;
        }
    }
    return false;
}

// Free placements are skipped, so an index into the result is not a placement index. With towers
// on the first and third of three placements, the result has two entries and its second one stands
// on the third placement.
std::vector<Engine::Ref<SpawnTowerService::Tower>> SpawnTowerService::AllTowers() const {
    std::vector<Engine::Ref<Tower>> towers;
    for (const auto& [placement, tower] : _towerPlacements) {
        if (tower) {
            towers.push_back(tower);
        }
    }
    return towers;
}

std::vector<Engine::Ref<SpawnTowerService::ATowerIngredient>> SpawnTowerService::AllIngredients() const {
    std::vector<Engine::Ref<ATowerIngredient>> ingredients;
    for (const Engine::Ref<Tower>& tower : AllTowers()) {
        if (tower->HasIngredient()) {
            ingredients.push_back(tower->IngredientObject());
        }
    }
    return ingredients;
}

Engine::Ref<SpawnTowerService::TowerPlacementComponent> SpawnTowerService::GetFreePlacement() const {
    for (const auto& [placement, tower] : _towerPlacements) {
        if (placement && !tower) {
            return placement;
        }
    }
    return {};
}

SpawnTowerService::ATowerComponent*
SpawnTowerService::SpawnNewTower(const Data::CardDtos::BuildNewTowerInGameCardDto& dto) {
    const Data::GameSettings* settings = LevelGameSettings().TryGet();
    if (!settings) {
        Engine::Log::Warning("SpawnTowerService: no game settings to build the tower '" + dto.ItemStringId() + "'");
        return nullptr;
    }
    const auto& towers = settings->InGameTowersCollectionSettings();
    const int level = dto.TowerLevelsSettingsItem().Level();
    // The template is passed on without a check, because BuildTower tests both templates before it
    // copies anything.
    return BuildTower(towers.TowerBasePrefab(), towers.GetTowerPrefab(dto.ItemStringId(), level), dto.ItemStringId(),
                      level, dto.InGameImage());
}

SpawnTowerService::ATowerComponent*
SpawnTowerService::UpgradeExistingTower(const Data::CardDtos::UpgradeTowerInGameCardDto& dto) {
    Tower* tower = dto.Tower().TryGet();
    const Data::GameSettings* settings = LevelGameSettings().TryGet();
    if (!tower || !tower->TowerInfo() || !settings) {
        // When both the tower and the settings are absent, the message names the settings, since
        // the choice of words depends on them alone.
        Engine::Log::Warning(std::string("SpawnTowerService: no ") + (settings ? "built tower" : "game settings") +
                             " to upgrade for the card '" + dto.ItemStringId() + "'");
        return nullptr;
    }
    const int level = dto.TowerLevelsSettingsItem().Level();
    // The template is looked up by the id stored on the tower, not by the card's id, which serves
    // only for the warning above.
    const auto prefab =
        settings->InGameTowersCollectionSettings().GetTowerPrefab(tower->TowerInfo()->StringId(), level);
    return UpgradeTower(*tower, prefab, level, dto.InGameImage());
}

bool SpawnTowerService::BeginTowerIngredientPlacement(const Data::CardDtos::AddIngredientInGameCardDto& dto) {
    const std::shared_ptr<Core::Services::Events::IEventBus> bus = LevelEventBus();
    // Taken once and used both for the check and for switching the towers below, so the two steps
    // look at the same towers.
    const std::vector<Engine::Ref<Tower>> towers = AllTowers();
    const bool someTowerAccepts = std::any_of(towers.begin(), towers.end(), [](const Engine::Ref<Tower>& tower) {
        return tower->TowerInfo() && !tower->TowerInfo()->HasIngredient();
    });
    // Either lack would leave the mode waiting for a tap that can never place anything.
    if (!bus || !someTowerAccepts) {
        Engine::Log::Warning(std::string("SpawnTowerService: the ingredient '") + dto.ItemStringId() +
                             "' cannot be placed: " + (bus ? "no tower can take it" : "no event bus"));
        return false;
    }
    // Replaces a card that is still waiting. The earlier card is dropped without a
    // CardAppliedEvent.
    _addIngredientInGameCardDto.emplace(dto);
    // The towers that cannot accept are told so as well. With three towers of which one has an
    // ingredient, two are called with true and that one with false.
    for (const Engine::Ref<Tower>& tower : towers) {
        tower->EnableForIngredientPlacement(tower->TowerInfo() && !tower->TowerInfo()->HasIngredient());
    }
    // A second card on the same bus keeps the existing subscription; subscribing again would be
    // needless. If the bus differs, the old subscription is dropped first, so taps are awaited on
    // one bus at a time.
    if (_placementBus != bus) {
        StopWaitingForTaps();
        _towerTaps = bus->Subscribe<Events::GlobalEvents::TowerClickEvent>(
            Engine::Bind(this, &SpawnTowerService::OnTowerIngredientPlacement));
        _placementBus = bus;
    }
    return true;
}

void SpawnTowerService::OnTowerIngredientPlacement(Events::GlobalEvents::TowerClickEvent& eventData) {
    Tower* tower = eventData.Tower().TryGet();
    // The null tests come first because the later ones read through those pointers. Returning here
    // changes nothing, so the card and the subscription stay in place for the next tap.
    if (!tower || !tower->TowerInfo() || tower->TowerInfo()->HasIngredient() || !_addIngredientInGameCardDto) {
        return;
    }
    // Copied before StopWaitingForTaps clears the field, because the card still has to be answered
    // on this bus further down.
    const std::shared_ptr<Core::Services::Events::IEventBus> bus = _placementBus;
    StopWaitingForTaps();
    const Data::CardDtos::AddIngredientInGameCardDto dto = std::move(*_addIngredientInGameCardDto);
    // Moving the card out leaves the optional holding a moved-from value, so it needs this reset
    // for IsIngredientPlacementPending to turn false. The local card stays alive to the end of the
    // method, which the item reference below relies on.
    _addIngredientInGameCardDto.reset();
    const auto& item = dto.IngredientLevelsSettingsItem();
    Engine::Ref<Engine::Transform> point;
    try {
        if (SetTowerIngredientInternal(*tower, item.IngredientPrefab(), dto.ItemStringId(), item.Level(),
                                       dto.InGameImage())) {
            // Set only once the tower has taken the ingredient. After a refusal or a caught
            // exception the point stays unset, and the event then reports that nothing was placed.
            point = tower->IngredientsContainer();
        }
    } catch (const std::exception& error) {
        // Caught so that the card is still answered and the mode still ends.
        Engine::Log::Error("SpawnTowerService: placing the ingredient '" + dto.ItemStringId() +
                           "' failed: " + Engine::DescribeException(error));
    }
    if (bus) {
        bus->Publish(Events::GlobalEvents::CardAppliedEvent(point));
    }
    // Reached after a failed placement too, since a refusal and a caught exception both continue
    // down to here. Without this the towers would stay in placement mode with no card waiting.
    for (const Engine::Ref<Tower>& built : AllTowers()) {
        built->FinishIngredientPlacement();
    }
}

SpawnTowerService::ATowerIngredient*
SpawnTowerService::UpgradeTowerIngredient(const Data::CardDtos::UpgradeIngredientInGameCardDto& dto) {
    Tower* tower = dto.Tower().TryGet();
    if (!tower || !tower->TowerInfo() || !tower->TowerInfo()->HasIngredient()) {
        Engine::Log::Warning("SpawnTowerService: no tower with an ingredient to upgrade for the card '" +
                             dto.ItemStringId() + "'");
        return nullptr;
    }
    const auto& item = dto.IngredientLevelsSettingsItem();
    Engine::Transform* container = tower->IngredientsContainer().TryGet();
    const Engine::Prefab* prefab = item.IngredientPrefab().TryGet();
    // Checked before copying, so an absent template leaves the tower with the ingredient it had.
    if (!prefab) {
        Engine::Log::Warning("SpawnTowerService: no template for the ingredient '" + dto.ItemStringId() +
                             "' at level " + std::to_string(item.Level()));
        return nullptr;
    }
    Engine::GameObject* copy = InstantiatePlain(*prefab, container);
    auto* ingredient = copy->GetComponent<ATowerIngredient>();
    // The tower is asked only if the copy's root has an ingredient, because the first test
    // short-circuits the second. The id is not passed, as the tower already has one; compare
    // SetIngredient, which is given it.
    if (!ingredient || !tower->UpgradeIngredient(ingredient, item.Level(), dto.InGameImage())) {
        Engine::Log::Warning("SpawnTowerService: the template '" + copy->name() + "' gave no ingredient to upgrade to");
        Engine::Object::Destroy(copy);
        return nullptr;
    }
    return ingredient;
}

SpawnTowerService::ATowerIngredient*
SpawnTowerService::SetTowerIngredientInternal(Tower& tower, const Engine::Ref<Engine::Prefab>& ingredientPrefab,
                                              const std::string& ingredientStringId, int ingredientLevel,
                                              Engine::Ref<Engine::Sprite> ingredientImage) {
    const Engine::Prefab* prefab = ingredientPrefab.TryGet();
    if (!prefab) {
        Engine::Log::Warning("SpawnTowerService: no template for the ingredient '" + ingredientStringId +
                             "' at level " + std::to_string(ingredientLevel));
        return nullptr;
    }
    Engine::GameObject* copy = InstantiatePlain(*prefab, tower.IngredientsContainer().TryGet());
    auto* ingredient = copy->GetComponent<ATowerIngredient>();
    // The copy has to exist before its component can be looked up and offered to the tower. A
    // missing component and a refusal by the tower therefore share this path, and the copy must be
    // destroyed or it would be left in the scene.
    if (!ingredient || !tower.SetIngredient(ingredient, ingredientStringId, ingredientLevel, ingredientImage)) {
        Engine::Log::Warning("SpawnTowerService: the template '" + copy->name() + "' gave no ingredient to place");
        Engine::Object::Destroy(copy);
        return nullptr;
    }
    return ingredient;
}

SpawnTowerService::ATowerComponent* SpawnTowerService::BuildTower(const Engine::PrefabRef<Tower>& towerBasePrefab,
                                                                  const Engine::PrefabRef<ATowerComponent>& towerPrefab,
                                                                  const std::string& towerStringId, int level,
                                                                  Engine::Ref<Engine::Sprite> towerImage) {
    // Looked up once and handed on, so the tower goes to the very placement that was checked. All
    // three checks come before the first copy, which is why a refusal has nothing to undo.
    const Engine::Ref<TowerPlacementComponent> placement = GetFreePlacement();
    if (!placement) {
        Engine::Log::Warning("SpawnTowerService: no free placement for the tower '" + towerStringId + "'");
        return nullptr;
    }
    if (!towerBasePrefab) {
        Engine::Log::Warning("SpawnTowerService: no tower base template for the tower '" + towerStringId + "'");
        return nullptr;
    }
    if (!towerPrefab) {
        Engine::Log::Warning("SpawnTowerService: no template for the tower '" + towerStringId + "' at level " +
                             std::to_string(level));
        return nullptr;
    }
    return InstantiateNewTowerInternal(towerBasePrefab, towerPrefab, towerStringId, level, placement, towerImage);
}

SpawnTowerService::ATowerComponent*
SpawnTowerService::UpgradeTower(Tower& tower, const Engine::PrefabRef<ATowerComponent>& towerPrefab, int level,
                                Engine::Ref<Engine::Sprite> towerImage) {
    // Tested first because the next warning reads the id through TowerInfo.
    if (!tower.TowerInfo()) {
        Engine::Log::Warning("SpawnTowerService: the tower '" + tower.gameObject().name() +
                             "' cannot be upgraded before it is built");
        return nullptr;
    }
    if (!towerPrefab) {
        Engine::Log::Warning("SpawnTowerService: no template for the tower '" + tower.TowerInfo()->StringId() +
                             "' at level " + std::to_string(level));
        return nullptr;
    }
    // No null check is needed, since a template whose root lacks the component makes this throw.
    // In that case the tower is not touched, because UpgradeTower on it runs only afterwards.
    ATowerComponent* component = InstantiateUnderTowers(towerPrefab);
    tower.UpgradeTower(component, LevelBulletsContainer(), level, towerImage);
    return component;
}

SpawnTowerService::ATowerComponent* SpawnTowerService::InstantiateNewTowerInternal(
    const Engine::PrefabRef<Tower>& towerBasePrefab, const Engine::PrefabRef<ATowerComponent>& towerPrefab,
    const std::string& towerStringId, int level, const Engine::Ref<TowerPlacementComponent>& towerPlacement,
    Engine::Ref<Engine::Sprite> towerImage) {
    Tower* tower = InstantiateUnderTowers(towerBasePrefab);
    // Settings that the base template names itself are kept. The gap is filled before SetTower, so
    // the tower has its settings by the time it receives its component.
    if (!tower->GameSettings()) {
        tower->SetGameSettings(LevelGameSettings());
    }
    tower->transform().SetRotation(Engine::Quaternion::identity());
    tower->transform().SetPosition(towerPlacement->transform().position());
    // The free placement came back as a copy of the reference, so its entry is found again by
    // comparison. With the first placement built and the second free, the first entry is passed
    // over and the second gets the tower, after which GetFreePlacement moves on to the third.
    for (auto& [placement, built] : _towerPlacements) {
        if (placement == towerPlacement) {
            built = tower;
        }
    }
    ATowerComponent* component = InstantiateUnderTowers(towerPrefab);
    tower->SetTower(component, LevelBulletsContainer(), towerStringId, level, towerImage);
    return component;
}

template <typename T> T* SpawnTowerService::InstantiateUnderTowers(const Engine::PrefabRef<T>& prefab) const {
    // The typed copy throws (and destroys itself) when the root lacks a T: never a null here.
    Engine::Transform* parent = _towersContainer.TryGet();
    // The resolver is null both without a level service and when that service has no container
    // yet, and both cases fall back to a plain copy.
    const Services::LevelManagementService* level = _levelManagementService.TryGet();
    const auto resolver = level ? level->Container() : nullptr;
    return resolver ? resolver->Instantiate(prefab, parent) : Engine::Instantiate(prefab, parent);
}

// The untyped counterpart of InstantiateUnderTowers. Nothing here checks what the root carries, so
// callers look for the component themselves and destroy the copy if it is missing.
Engine::GameObject* SpawnTowerService::InstantiatePlain(const Engine::Prefab& prefab, Engine::Transform* parent) const {
    const Services::LevelManagementService* level = _levelManagementService.TryGet();
    const auto resolver = level ? level->Container() : nullptr;
    return resolver ? resolver->Instantiate(prefab, parent) : Engine::Instantiate(prefab, parent);
}

// Gives null when there is no level service, when that service has no container, or when the
// container lacks the component. The last two share one warning. Callers pass the result to the
// tower unchecked, so a null does not stop a build or an upgrade.
Towers::Components::BulletsContainer* SpawnTowerService::LevelBulletsContainer() const {
    const Services::LevelManagementService* level = _levelManagementService.TryGet();
    if (!level) {
        Engine::Log::Warning("SpawnTowerService: no level management service; the tower gets no bullets container");
        return nullptr;
    }
    const Engine::Transform* container = level->BulletsContainer().TryGet();
    auto* marker = container ? container->gameObject().GetComponent<Towers::Components::BulletsContainer>() : nullptr;
    if (!marker) {
        Engine::Log::Warning("SpawnTowerService: the level's bullets container carries no BulletsContainer");
    }
    return marker;
}

// May still return an unset reference when neither source has settings, so callers test the result
// before using it.
Engine::Ref<Data::GameSettings> SpawnTowerService::LevelGameSettings() const {
    if (_gameSettings) {
        return _gameSettings;
    }
    const Services::LevelManagementService* level = _levelManagementService.TryGet();
    return level ? level->GameSettings() : Engine::Ref<Data::GameSettings>();
}

// The bus set through Assemble wins over the level's. The result is null when neither exists,
// which BeginTowerIngredientPlacement treats as a refusal.
std::shared_ptr<Core::Services::Events::IEventBus> SpawnTowerService::LevelEventBus() const {
    if (_eventBus) {
        return _eventBus;
    }
    const Services::LevelManagementService* level = _levelManagementService.TryGet();
    return level ? level->EventBus() : nullptr;
}

// The subscription and its bus are cleared together, because BeginTowerIngredientPlacement
// compares the bus to decide whether it is already subscribed. If the bus were left set, the next
// card would wait without a subscription. The waiting card itself is not cleared here.
void SpawnTowerService::StopWaitingForTaps() {
    _towerTaps.Reset();
    _placementBus.reset();
}

void SpawnTowerService::Awake() {
    CollectPlacements();
}

void SpawnTowerService::OnDestroy() {
    // The tap handler is bound to this object, so it must not stay subscribed once the object
    // goes.
    StopWaitingForTaps();
}

void SpawnTowerService::CollectPlacements() {
    // Cleared first because both Awake and Assemble collect, and placements would otherwise be
    // listed twice. Collecting again also forgets which towers stood on them, since each entry
    // starts without a tower.
    _towerPlacements.clear();
    const Engine::Transform* container = _towerPlacementsContainer.TryGet();
    // An unset container leaves the list empty without a warning, as for a service that is created
    // first and given its parts through Assemble later. A container without placements is reported
    // below.
    if (!container) {
        return;
    }
    for (TowerPlacementComponent* placement :
         container->gameObject().GetComponentsInChildren<TowerPlacementComponent>()) {
        _towerPlacements.emplace_back(placement, Engine::Ref<Tower>());
    }
    if (_towerPlacements.empty()) {
        Engine::Log::Warning("SpawnTowerService: the level has no active tower placement");
    }
}

// Overwrites every part, including those left unset in the argument. An unset bus or unset
// settings therefore bring back the fallback to the level management service.
void SpawnTowerService::Assemble(const Parts& parts) {
    _levelManagementService = parts.levelManagementService;
    _gameSettings = parts.gameSettings;
    _towersContainer = parts.towersContainer;
    _towerPlacementsContainer = parts.towerPlacementsContainer;
    _eventBus = parts.eventBus;
    // Must follow the assignments, as it reads the container that was just set.
    CollectPlacements();
}

// The event bus is not among the fields, so a service read from content takes its bus from the
// level management service unless Assemble supplies one.
void SpawnTowerService::Describe(Engine::FieldList<SpawnTowerService>& fields) {
    fields.Field("_levelManagementService", &SpawnTowerService::_levelManagementService)
        .Field("_gameSettings", &SpawnTowerService::_gameSettings)
        .Field("_towersContainer", &SpawnTowerService::_towersContainer)
        .Field("_towerPlacementsContainer", &SpawnTowerService::_towerPlacementsContainer);
}

} // namespace Features::GameLevel::Placements
