#include "Features/GameLevel/Placements/SpawnTowerService.h"

#include "Features/GameLevel/Data/CardDtos/BuildNewTowerInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/UpgradeTowerInGameCardDto.h"
#include "Features/GameLevel/Services/LevelManagementService.h"
#include "Features/Towers/Components/BulletsContainer.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Math/Quaternion.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Log.h"

namespace Features::GameLevel::Placements {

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

std::vector<Engine::Ref<SpawnTowerService::Tower>> SpawnTowerService::AllTowers() const {
    std::vector<Engine::Ref<Tower>> towers;
    for (const auto& [placement, tower] : _towerPlacements) {
        if (tower) {
            towers.push_back(tower);
        }
    }
    return towers;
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
    return BuildTower(towers.TowerBasePrefab(), towers.GetTowerPrefab(dto.ItemStringId(), level), dto.ItemStringId(),
                      level, dto.InGameImage());
}

SpawnTowerService::ATowerComponent*
SpawnTowerService::UpgradeExistingTower(const Data::CardDtos::UpgradeTowerInGameCardDto& dto) {
    Tower* tower = dto.Tower().TryGet();
    const Data::GameSettings* settings = LevelGameSettings().TryGet();
    if (!tower || !tower->TowerInfo() || !settings) {
        Engine::Log::Warning(std::string("SpawnTowerService: no ") + (settings ? "built tower" : "game settings") +
                             " to upgrade for the card '" + dto.ItemStringId() + "'");
        return nullptr;
    }
    const int level = dto.TowerLevelsSettingsItem().Level();
    const auto prefab =
        settings->InGameTowersCollectionSettings().GetTowerPrefab(tower->TowerInfo()->StringId(), level);
    return UpgradeTower(*tower, prefab, level, dto.InGameImage());
}

SpawnTowerService::ATowerComponent* SpawnTowerService::BuildTower(const Engine::PrefabRef<Tower>& towerBasePrefab,
                                                                  const Engine::PrefabRef<ATowerComponent>& towerPrefab,
                                                                  const std::string& towerStringId, int level,
                                                                  Engine::Ref<Engine::Sprite> towerImage) {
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
    ATowerComponent* component = InstantiateUnderTowers(towerPrefab);
    tower.UpgradeTower(component, LevelBulletsContainer(), level, towerImage);
    return component;
}

SpawnTowerService::ATowerComponent* SpawnTowerService::InstantiateNewTowerInternal(
    const Engine::PrefabRef<Tower>& towerBasePrefab, const Engine::PrefabRef<ATowerComponent>& towerPrefab,
    const std::string& towerStringId, int level, const Engine::Ref<TowerPlacementComponent>& towerPlacement,
    Engine::Ref<Engine::Sprite> towerImage) {
    Tower* tower = InstantiateUnderTowers(towerBasePrefab);
    if (!tower->GameSettings()) {
        tower->SetGameSettings(LevelGameSettings());
    }
    tower->transform().SetRotation(Engine::Quaternion::identity());
    tower->transform().SetPosition(towerPlacement->transform().position());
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
    const Services::LevelManagementService* level = _levelManagementService.TryGet();
    const auto resolver = level ? level->Container() : nullptr;
    return resolver ? resolver->Instantiate(prefab, parent) : Engine::Instantiate(prefab, parent);
}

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

Engine::Ref<Data::GameSettings> SpawnTowerService::LevelGameSettings() const {
    if (_gameSettings) {
        return _gameSettings;
    }
    const Services::LevelManagementService* level = _levelManagementService.TryGet();
    return level ? level->GameSettings() : Engine::Ref<Data::GameSettings>();
}

void SpawnTowerService::Awake() {
    CollectPlacements();
}

void SpawnTowerService::CollectPlacements() {
    _towerPlacements.clear();
    const Engine::Transform* container = _towerPlacementsContainer.TryGet();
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

void SpawnTowerService::Assemble(const Parts& parts) {
    _levelManagementService = parts.levelManagementService;
    _gameSettings = parts.gameSettings;
    _towersContainer = parts.towersContainer;
    _towerPlacementsContainer = parts.towerPlacementsContainer;
    CollectPlacements();
}

void SpawnTowerService::Describe(Engine::FieldList<SpawnTowerService>& fields) {
    fields.Field("_levelManagementService", &SpawnTowerService::_levelManagementService)
        .Field("_gameSettings", &SpawnTowerService::_gameSettings)
        .Field("_towersContainer", &SpawnTowerService::_towersContainer)
        .Field("_towerPlacementsContainer", &SpawnTowerService::_towerPlacementsContainer);
}

} // namespace Features::GameLevel::Placements
