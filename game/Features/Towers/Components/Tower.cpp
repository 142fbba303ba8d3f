/*
 * Builds, exchanges and tears down what stands on one tower base, and carries base state across
 * those changes. SetTower and UpgradeTower both end in AdoptTowerComponent, SetIngredient and
 * UpgradeIngredient both in AdoptIngredient; the public methods check and record, the adopting
 * ones remove the old object, then parent and initialise the new one. Ingredient entries go into
 * the shared stats component, so each addition must be matched by a removal while the ingredient
 * is still live. Construct has to run before Start, or the base never hears of main point damage.
 */
#include "Features/Towers/Components/Tower.h"

#include "Core/Data/Constants.h"
#include "Core/Services/Utils/RenderOrderUtil.h"
#include "Features/Towers/Components/ATowerComponent.h"
#include "Features/Towers/Components/AnimationsComponents/ATowerAnimationsComponent.h"
#include "Features/Towers/Components/BulletsContainer.h"
#include "Features/Towers/Components/Faces/TowerFace.h"
#include "Features/Towers/Components/FindEnemyComponents/ATowerFindEnemyComponent.h"
#include "Features/Towers/Components/TowerStatsComponent.h"
#include "Features/Towers/Ingredients/ATowerIngredient.h"
#include "engine/Injection/ThrowIfNull.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Platform/Log.h"

namespace Features::Towers::Components {

namespace SortingOrder = Core::Data::Constants::SortingOrder;

// Both services are required: a null progressionService throws just as a null bus does. Other
// methods still test the members, because they stay null until this has run.
void Tower::Construct(std::shared_ptr<Core::Services::Events::IEventBus> eventBus,
                      std::shared_ptr<Progression::IProgressionService> progressionService) {
    _eventBus = Engine::ThrowIfNull(std::move(eventBus), "eventBus");
    _progressionService = Engine::ThrowIfNull(std::move(progressionService), "progressionService");
}

void Tower::SetTower(ATowerComponent* towerComponent, BulletsContainer* bulletsContainer, const std::string& stringId,
                     int level, Engine::Ref<Engine::Sprite> towerImage) {
    if (!towerComponent) {
        Engine::Log::Error("Tower: '" + gameObject().name() + "' was given no tower component to set");
        return;
    }
    // The record is made before the component is adopted, so Initialize, which receives this
    // tower, can already read the id and level through TowerInfo().
    _towerInfo.emplace(stringId, level);
    AdoptTowerComponent(*towerComponent, bulletsContainer, towerImage, false);
    ReportTutorialStep(&GameLevel::Data::TutorialSettings::TowerSpawnGenericProgressionId);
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
    // Written before the exchange for the same reason as in SetTower: going from level 1 to 2, the
    // new component is initialised against a record that was already given 2.
    _towerInfo->SetLevel(level);
    AdoptTowerComponent(*towerComponent, bulletsContainer, towerImage, true);
}

// Shared last part of the first build and of upgrades; only isUpgrade, passed on to the component,
// tells them apart. Missing containers, finder or stats are logged and do not stop the build, so
// the record made by the caller and the placed component stay in step.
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
    // Position and rotation are set after parenting because they are relative to the parent; done
    // earlier, they would refer to the old one. Scale is not touched here.
    towerComponent.transform().SetParent(container, false);
    towerComponent.transform().SetLocalPosition(Engine::Vector3::zero());
    towerComponent.transform().SetLocalRotation(Engine::Quaternion::identity());
    if (!bulletsContainer) {
        Engine::Log::Warning("Tower: '" + gameObject().name() + "' was given no bullets container");
    }
    towerComponent.Initialize(*this, bulletsContainer ? &bulletsContainer->Container() : nullptr, towerImage,
                              isUpgrade);
    // The finder comes after the component's own Initialize, so that it is handed a component that
    // already knows its tower and bullets container.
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

// Dispose comes before Destroy so that the component can let go of things while its object is
// still live. If the object has already gone, only the reference is cleared. Either way HasTower()
// is false until the adopting method stores the next component.
void Tower::RemoveTowerIfExistsInternal() {
    if (ATowerComponent* old = _towerComponent.TryGet()) {
        old->Dispose();
        Engine::Object::Destroy(&old->gameObject());
    }
    _towerComponent.Reset();
}

// Moves the ingredient container to the spot the new component names, in world space, since the
// two need not share a parent. An ingredient parented under the container moves along and needs no
// new placement after a tower upgrade. With no anchor the container stays where it was, which
// after an upgrade is the previous component's spot. Rotation is not copied.
void Tower::UpdateIngredientContainerPosition(const ATowerComponent& towerComponent) {
    const Engine::Transform* anchor = towerComponent.IngredientContainerPosition().TryGet();
    Engine::Transform* ingredients = _ingredientsContainer.TryGet();
    if (anchor && ingredients) {
        ingredients->SetPosition(anchor->position());
    }
}

bool Tower::SetIngredient(Ingredients::ATowerIngredient* ingredient, const std::string& ingredientStringId,
                          int ingredientLevel, Engine::Ref<Engine::Sprite> ingredientImage) {
    if (!_towerInfo) {
        Engine::Log::Error("Tower: '" + gameObject().name() + "' cannot take an ingredient before its tower is set");
        return false;
    }
    // The ingredient already placed must be refused: AdoptIngredient destroys the current one
    // first, and would go on to parent and initialise the object it had just destroyed.
    if (!ingredient || ingredient == _ingredientObject.TryGet()) {
        Engine::Log::Error("Tower: '" + gameObject().name() + "' was given no new ingredient to set");
        return false;
    }
    _towerInfo->SetIngredient(ingredientStringId, ingredientLevel);
    AdoptIngredient(*ingredient, ingredientStringId, ingredientLevel, ingredientImage, false);
    ReportTutorialStep(&GameLevel::Data::TutorialSettings::IngredientSpawnGenericProgressionId);
    return true;
}

bool Tower::UpgradeIngredient(Ingredients::ATowerIngredient* ingredient, int level,
                              Engine::Ref<Engine::Sprite> ingredientImage) {
    // One null covers two cases, no tower yet and a tower without a recorded ingredient. The test
    // looks at the record, not at the live ingredient object.
    const Data::IngredientInfo* info = _towerInfo ? _towerInfo->IngredientInfo() : nullptr;
    if (!info) {
        Engine::Log::Error("Tower: '" + gameObject().name() + "' has no ingredient to upgrade");
        return false;
    }
    if (!ingredient || ingredient == _ingredientObject.TryGet()) {
        Engine::Log::Error("Tower: '" + gameObject().name() + "' was given no new ingredient to upgrade to");
        return false;
    }
    // Taken as a copy because info points into _towerInfo, which the next call changes, while the
    // id is still needed afterwards.
    const std::string stringId = info->StringId();
    _towerInfo->UpgradeIngredient(level);
    AdoptIngredient(*ingredient, stringId, level, ingredientImage, true);
    return true;
}

// Callers have already ruled out a null or already placed ingredient and updated the record. The
// order matters: old entries leave the stats, the new ingredient is initialised with its level,
// and only then are its lists read and added.
void Tower::AdoptIngredient(Ingredients::ATowerIngredient& ingredient, const std::string& stringId, int level,
                            Engine::Ref<Engine::Sprite> ingredientImage, bool isUpgrade) {
    RemoveIngredientIfExistsInternal();
    _ingredientObject = &ingredient;
    Engine::Transform* container = _ingredientsContainer.TryGet();
    if (!container) {
        Engine::Log::Warning("Tower: '" + gameObject().name() +
                             "' has no ingredients container; the ingredient goes under the base itself");
        container = &transform();
    }
    ingredient.transform().SetParent(container, false);
    ingredient.transform().SetLocalPosition(Engine::Vector3::zero());
    ingredient.transform().SetLocalRotation(Engine::Quaternion::identity());
    ingredient.Initialize(level, stringId, *this, ingredientImage, isUpgrade);
    ApplyIngredientModifiers(ingredient);
}

void Tower::RemoveIngredientIfExistsInternal() {
    if (Ingredients::ATowerIngredient* old = _ingredientObject.TryGet()) {
        // Needs the ingredient alive, as its own lists say which entries to take out; after
        // Destroy they could no longer be relied on.
        RemoveIngredientModifiers(*old);
        Engine::Object::Destroy(&old->gameObject());
    }
    _ingredientObject.Reset();
}

void Tower::ApplyIngredientModifiers(const Ingredients::ATowerIngredient& ingredient) {
    ATowerComponent* component = _towerComponent.TryGet();
    TowerStatsComponent* stats = _statsComponent.TryGet();
    // With either one absent the whole step is skipped, including the target refresh and the
    // placement animation below.
    if (!component || !stats) {
        return;
    }
    for (const auto& modifier : ingredient.Modifiers()) {
        stats->AddModifier(modifier);
    }
    for (const auto& modifier : ingredient.CritDamageModifiers()) {
        stats->AddCritDamageModifier(modifier);
    }
    // The three effect lists end up in one list in the stats, in the order continuous, explosion,
    // healing.
    for (const auto& effect : ingredient.DamageContinuousEffects()) {
        stats->AddEffect(effect);
    }
    for (const auto& effect : ingredient.DamageExplosionEffects()) {
        stats->AddEffect(effect);
    }
    for (const auto& effect : ingredient.HealingMainPointEffects()) {
        stats->AddEffect(effect);
    }
    // A new extra-target modifier takes effect at once.
    if (ATowerFindEnemyComponent* finder = _findEnemyComponent.TryGet()) {
        finder->RefreshCurrentTargets();
    }
    // The animation belongs to the tower component, not the ingredient, and plays for ingredient
    // upgrades as well as first placements.
    if (auto* animations = component->AnimationsComponent().TryGet()) {
        animations->PlayIngredientPlacementAnimation();
    }
}

void Tower::RemoveIngredientModifiers(const Ingredients::ATowerIngredient& ingredient) {
    // Taken out whenever there are stats, even if the tower component went meanwhile: removing
    // an entry that was never added changes nothing, and none may outlive its ingredient.
    TowerStatsComponent* stats = _statsComponent.TryGet();
    if (!stats) {
        return;
    }
    // Mirrors ApplyIngredientModifiers list by list; a new kind of list has to be added in both.
    // Each call removes one occurrence, so a modifier listed twice, and therefore added twice, is
    // taken out by two passes. Targets are not refreshed here, since AdoptIngredient goes on to
    // add the new entries first.
    for (const auto& modifier : ingredient.Modifiers()) {
        stats->RemoveModifier(modifier);
    }
    for (const auto& modifier : ingredient.CritDamageModifiers()) {
        stats->RemoveCritDamageModifier(modifier);
    }
    for (const auto& effect : ingredient.DamageContinuousEffects()) {
        stats->RemoveEffect(effect);
    }
    for (const auto& effect : ingredient.DamageExplosionEffects()) {
        stats->RemoveEffect(effect);
    }
    for (const auto& effect : ingredient.HealingMainPointEffects()) {
        stats->RemoveEffect(effect);
    }
}

// False does not end placement: it marks this tower as one that cannot take the ingredient. True
// gives mode IngredientPlacement, the enabled area and the SelectedTowers order; false gives mode
// Default, the disabled area and the Towers order. The running flag is set in both cases. Mode and
// flag are written before the tutorial calls, so handlers run by those see the tower in its new
// state.
void Tower::EnableForIngredientPlacement(bool isEnabled) {
    _towerMode = isEnabled ? Data::TowerMode::IngredientPlacement : Data::TowerMode::Default;
    _isIngredientPlacementRunning = true;
    ReportTutorialStep(&GameLevel::Data::TutorialSettings::WaitForIngredientGenericProgressionId);
    HandleTutorialConditions();
    SetPlacementAreas(isEnabled, !isEnabled);
    if (HasTower()) {
        SetSortingUnderBase(isEnabled ? SortingOrder::SelectedTowers : SortingOrder::Towers);
    }
}

// Clears the mode and flag before the tutorial pass, so that a condition reading them finds
// placement over. Both areas are hidden, whichever one was shown.
void Tower::FinishIngredientPlacement() {
    _towerMode = Data::TowerMode::Default;
    _isIngredientPlacementRunning = false;
    HandleTutorialConditions();
    SetPlacementAreas(false, false);
    if (HasTower()) {
        SetSortingUnderBase(SortingOrder::Towers);
    }
}

// A reference whose object has gone is no enemy. Any team other than this tower's counts as
// hostile.
bool Tower::IsEnemy(const Engine::Ref<Bots::Shared::ABattleObject>& other) const {
    const Bots::Shared::ABattleObject* object = other.TryGet();
    return object && object->Team() != _team;
}

bool Tower::IsValidTarget(const Engine::Ref<Bots::Shared::ABattleObject>& other) const {
    // IsEnemy must stay first: it proves the reference live, and the short circuit keeps other->
    // from being reached on a dead one.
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

// Subscribes here rather than in Construct, once per base; without a bus the tower works but its
// face does not react to main point damage.
void Tower::Start() {
    if (!_eventBus) {
        return;
    }
    _mainPointDamaged = _eventBus->Subscribe<Events::GlobalEvents::MainPointDamagedEvent>(
        Engine::Bind(this, &Tower::OnMainPointDamaged));
}

void Tower::OnDestroy() {
    // Ends the subscription so that the bus does not call a destroyed tower.
    _mainPointDamaged.Reset();
}

// The face reacts to damage to the main point, not to this tower. Component and face may each be
// absent, and then nothing plays.
void Tower::OnMainPointDamaged(Events::GlobalEvents::MainPointDamagedEvent&) {
    const ATowerComponent* component = _towerComponent.TryGet();
    if (Faces::TowerFace* face = component ? component->TowerFace().TryGet() : nullptr) {
        face->PlayTakeDamageAnimation();
    }
}

// The caller passes the getter, not the id, so the settings lookup and its null check stand in one
// place: SetTower hands over TowerSpawnGenericProgressionId, and it is called on the settings
// here. An empty id means no step is configured, and nothing is reported.
void Tower::ReportTutorialStep(const std::string& (GameLevel::Data::TutorialSettings::*step)() const) const {
    const GameLevel::Data::GameSettings* settings = _gameSettings.TryGet();
    if (!settings) {
        return;
    }
    const std::string& id = (settings->TutorialSettings().*step)();
    if (id.empty()) {
        return;
    }
    if (_progressionService) {
        _progressionService->ReportSingleProgressionEventExecuted(id);
    }
}

// Runs at the start and at the end of placement, so the one tutorial hand is judged again after
// each change of mode, condition by condition in list order.
void Tower::HandleTutorialConditions() {
    const GameLevel::Data::GameSettings* settings = _gameSettings.TryGet();
    if (!settings) {
        return;
    }
    // Copied: the reports run handlers, which must not change the list under the loop.
    const auto conditionsList = settings->TutorialSettings().ShowHandOnTowerTutorialConditions();
    for (const auto& conditions : conditionsList) {
        Progression::Components::DefaultTutorialHand::RunTutorialPass(conditions, _towerTutorialHand, _progressionService);
    }
}

// Overwrites all nine parts, so one left out of the struct becomes empty rather than keeping its
// value. Settings given through SetGameSettings therefore have to come after this call. The placed
// tower, ingredient and record are untouched.
void Tower::Assemble(const Parts& parts) {
    _team = parts.team;
    _towerContainer = parts.towerContainer;
    _ingredientsContainer = parts.ingredientsContainer;
    _ingredientPlacementEnabledArea = parts.ingredientPlacementEnabledArea;
    _ingredientPlacementDisabledArea = parts.ingredientPlacementDisabledArea;
    _statsComponent = parts.statsComponent;
    _gameSettings = parts.gameSettings;
    _findEnemyComponent = parts.findEnemyComponent;
    _towerTutorialHand = parts.towerTutorialHand;
}

// The strings are the names content uses for these fields, so renaming a member must not change
// its string. Run-time state such as the placed component, ingredient and TowerInfo is left out.
void Tower::Describe(Engine::FieldList<Tower>& fields) {
    fields.Field("_team", &Tower::_team)
        .Field("_towerContainer", &Tower::_towerContainer)
        .Field("_ingredientsContainer", &Tower::_ingredientsContainer)
        .Field("_ingredientPlacementEnabledArea", &Tower::_ingredientPlacementEnabledArea)
        .Field("_ingredientPlacementDisabledArea", &Tower::_ingredientPlacementDisabledArea)
        .Field("_statsComponent", &Tower::_statsComponent)
        .Field("_gameSettings", &Tower::_gameSettings)
        .Field("_towerTutorialHand", &Tower::_towerTutorialHand)
        .Field("_findEnemyComponent", &Tower::_findEnemyComponent);
}

} // namespace Features::Towers::Components
