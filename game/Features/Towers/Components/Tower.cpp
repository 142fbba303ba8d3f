#include "Features/Towers/Components/Tower.h"

#include "Core/Data/Constants.h"
#include "Core/Services/Utils/RenderOrderUtil.h"
#include "Features/Towers/Components/ATowerComponent.h"
#include "Features/Towers/Components/BulletsContainer.h"
#include "Features/Towers/Components/Faces/TowerFace.h"
#include "Features/Towers/Components/FindEnemyComponents/ATowerFindEnemyComponent.h"
#include "Features/Towers/Components/TowerStatsComponent.h"
#include "engine/Injection/ThrowIfNull.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Platform/Log.h"

namespace Features::Towers::Components {

namespace SortingOrder = Core::Data::Constants::SortingOrder;

void Tower::Construct(std::shared_ptr<Core::Services::Events::IEventBus> eventBus) {
    _eventBus = Engine::ThrowIfNull(std::move(eventBus), "eventBus");
}

void Tower::SetTower(ATowerComponent* towerComponent, BulletsContainer* bulletsContainer, const std::string& stringId,
                     int level, Engine::Ref<Engine::Sprite> towerImage) {
    if (!towerComponent) {
        Engine::Log::Error("Tower: '" + gameObject().name() + "' was given no tower component to set");
        return;
    }
    _towerInfo.emplace(stringId, level);
    AdoptTowerComponent(*towerComponent, bulletsContainer, towerImage, false);
}

void Tower::UpgradeTower(ATowerComponent* towerComponent, BulletsContainer* bulletsContainer, int level,
                         Engine::Ref<Engine::Sprite> towerImage) {
    if (!_towerInfo) {
        Engine::Log::Error("Tower: '" + gameObject().name() + "' cannot be upgraded before its tower is set");
        return;
    }
    if (!towerComponent) {
        Engine::Log::Error("Tower: '" + gameObject().name() + "' was given no tower component to upgrade to");
        return;
    }
    _towerInfo->SetLevel(level);
    AdoptTowerComponent(*towerComponent, bulletsContainer, towerImage, true);
}

void Tower::AdoptTowerComponent(ATowerComponent& towerComponent, BulletsContainer* bulletsContainer,
                                Engine::Ref<Engine::Sprite> towerImage, bool isUpgrade) {
    RemoveTowerIfExistsInternal();
    _towerComponent = &towerComponent;
    Engine::Transform* container = _towerContainer.TryGet();
    if (!container) {
        Engine::Log::Warning("Tower: '" + gameObject().name() +
                             "' has no tower container; the tower component goes under the base itself");
        container = &transform();
    }
    towerComponent.transform().SetParent(container, false);
    towerComponent.transform().SetLocalPosition(Engine::Vector3::zero());
    towerComponent.transform().SetLocalRotation(Engine::Quaternion::identity());
    if (!bulletsContainer) {
        Engine::Log::Warning("Tower: '" + gameObject().name() + "' was given no bullets container");
    }
    towerComponent.Initialize(*this, bulletsContainer ? &bulletsContainer->Container() : nullptr, towerImage,
                              isUpgrade);
    if (ATowerFindEnemyComponent* finder = _findEnemyComponent.TryGet()) {
        finder->Initialize(towerComponent);
    } else {
        Engine::Log::Warning("Tower: '" + gameObject().name() + "' has no find-enemy component; it will not fire");
    }
    if (!_statsComponent) {
        Engine::Log::Warning("Tower: '" + gameObject().name() + "' has no stats component; it fires with base values");
    }
    UpdateIngredientContainerPosition(towerComponent);
}

void Tower::RemoveTowerIfExistsInternal() {
    if (ATowerComponent* old = _towerComponent.TryGet()) {
        old->Dispose();
        Engine::Object::Destroy(&old->gameObject());
    }
    _towerComponent.Reset();
}

void Tower::UpdateIngredientContainerPosition(const ATowerComponent& towerComponent) {
    const Engine::Transform* anchor = towerComponent.IngredientContainerPosition().TryGet();
    Engine::Transform* ingredients = _ingredientsContainer.TryGet();
    if (anchor && ingredients) {
        ingredients->SetPosition(anchor->position());
    }
}

void Tower::EnableForIngredientPlacement(bool isEnabled) {
    _towerMode = isEnabled ? Data::TowerMode::IngredientPlacement : Data::TowerMode::Default;
    SetPlacementAreas(isEnabled, !isEnabled);
    if (HasTower()) {
        SetSortingUnderBase(isEnabled ? SortingOrder::SelectedTowers : SortingOrder::Towers);
    }
}

void Tower::FinishIngredientPlacement() {
    _towerMode = Data::TowerMode::Default;
    SetPlacementAreas(false, false);
    if (HasTower()) {
        SetSortingUnderBase(SortingOrder::Towers);
    }
}

bool Tower::IsEnemy(const Engine::Ref<Bots::Shared::ABattleObject>& other) const {
    const Bots::Shared::ABattleObject* object = other.TryGet();
    return object && object->Team() != _team;
}

bool Tower::IsValidTarget(const Engine::Ref<Bots::Shared::ABattleObject>& other) const {
    return IsEnemy(other) && other->IsAlive();
}

void Tower::ReportClick() {
    if (!_eventBus) {
        Engine::Log::Warning("Tower: '" + gameObject().name() + "' has no event bus; its tap is not reported");
        return;
    }
    _eventBus->Publish(Events::GlobalEvents::TowerClickEvent(this));
}

void Tower::SetSelectedSortingLayer() {
    SetSortingUnderBase(SortingOrder::SelectedTowers);
}

void Tower::SetDefaultSortingLayer() {
    SetSortingUnderBase(SortingOrder::Towers);
}

void Tower::SetPlacementAreas(bool enabledShown, bool disabledShown) {
    if (Engine::GameObject* area = _ingredientPlacementEnabledArea.TryGet()) {
        area->SetActive(enabledShown);
    }
    if (Engine::GameObject* area = _ingredientPlacementDisabledArea.TryGet()) {
        area->SetActive(disabledShown);
    }
}

void Tower::SetSortingUnderBase(int sortingOrder) {
    Core::Services::Utils::RenderOrderUtil::SetSortingOrderForAllRenderers(transform(), sortingOrder, true);
}

void Tower::Start() {
    if (!_eventBus) {
        return;
    }
    _eventBus->Subscribe<Events::GlobalEvents::MainPointDamagedEvent>(Engine::Bind(this, &Tower::OnMainPointDamaged));
    _subscribedBus = _eventBus;
}

void Tower::OnDestroy() {
    if (_subscribedBus) {
        _subscribedBus->Unsubscribe<Events::GlobalEvents::MainPointDamagedEvent>(
            Engine::Bind(this, &Tower::OnMainPointDamaged));
        _subscribedBus.reset();
    }
}

void Tower::OnMainPointDamaged(Events::GlobalEvents::MainPointDamagedEvent&) {
    const ATowerComponent* component = _towerComponent.TryGet();
    if (Faces::TowerFace* face = component ? component->TowerFace().TryGet() : nullptr) {
        face->PlayTakeDamageAnimation();
    }
}

void Tower::Assemble(const Parts& parts) {
    _team = parts.team;
    _towerContainer = parts.towerContainer;
    _ingredientsContainer = parts.ingredientsContainer;
    _ingredientPlacementEnabledArea = parts.ingredientPlacementEnabledArea;
    _ingredientPlacementDisabledArea = parts.ingredientPlacementDisabledArea;
    _statsComponent = parts.statsComponent;
    _gameSettings = parts.gameSettings;
    _findEnemyComponent = parts.findEnemyComponent;
}

void Tower::Describe(Engine::FieldList<Tower>& fields) {
    fields.Field("_team", &Tower::_team)
        .Field("_towerContainer", &Tower::_towerContainer)
        .Field("_ingredientsContainer", &Tower::_ingredientsContainer)
        .Field("_ingredientPlacementEnabledArea", &Tower::_ingredientPlacementEnabledArea)
        .Field("_ingredientPlacementDisabledArea", &Tower::_ingredientPlacementDisabledArea)
        .Field("_statsComponent", &Tower::_statsComponent)
        .Field("_gameSettings", &Tower::_gameSettings)
        .Field("_findEnemyComponent", &Tower::_findEnemyComponent);
}

} // namespace Features::Towers::Components
