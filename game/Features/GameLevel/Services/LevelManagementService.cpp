/*
 * Drives a battle as a small state machine around _levelState, which the start, the win, the loss
 * and the level-up handler all check before they act. Setup comes in three steps: injection
 * through Construct, Awake, which settles the stats service, and InitializeAndStartBattle, which
 * sets the waves, the main point, the hot keys and two timed routines going. From then on control
 * arrives by events: LevelUp leads to an offer, a clicked card to one of the Apply methods, and
 * the main point's fall to FailLevel. ClearCurrentLevelInternal undoes the subscriptions at the
 * end.
 */
#include "Features/GameLevel/Services/LevelManagementService.h"

#include "Features/GameLevel/Data/CardDtos/AddIngredientInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/BuildNewTowerInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/UpgradeIngredientInGameCardDto.h"
#include "Features/GameLevel/Data/CardDtos/UpgradeTowerInGameCardDto.h"
#include "Features/GameLevel/Data/Cards/InGameCardSummary.h"
#include "Features/GameLevel/Placements/SpawnTowerService.h"
#include "Features/UI/Popups/Fail/Views/IFailPopupView.h"
#include "Features/UI/Popups/InGameLevelUp/Views/IInGameLevelUpPopupView.h"
#include "Features/UI/Popups/Unlock/Views/Impl/UnlockPopupView.h"
#include "Features/UI/Popups/Win/Views/IWinPopupView.h"
#include "Features/GameLevel/Services/InGameCardsService.h"
#include "Features/GameLevel/Services/InGameStatsService.h"
#include "Features/GameLevel/Services/SpawnBotsService.h"
#include "Features/MainPoints/MainPoint.h"
#include "Features/Towers/Components/ATowerComponent.h"
#include "Features/Towers/Components/Tower.h"
#include "engine/Injection/ThrowIfNull.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"

#include <algorithm>
#include <exception>

namespace Features::GameLevel::Services {

using namespace Events::GlobalEvents;
using Data::CardDtos::AddIngredientInGameCardDto;
using Data::CardDtos::BuildNewTowerInGameCardDto;
using Data::CardDtos::UpgradeIngredientInGameCardDto;
using Data::CardDtos::UpgradeTowerInGameCardDto;
using Towers::Components::Tower;

namespace {
// The amounts one press of the damage or heal hot key passes to the main point. They are equal, so
// a heal press asks for as much as a damage press takes.
constexpr float HotKeyMainPointDamage = 15.0f;
constexpr float HotKeyMainPointHeal = 15.0f;
} // namespace

// Lists the fields that content can set from a template, each under its string name. Renaming a
// string cuts off the templates that use it. Injected services and run-time state such as
// _hookedStatsService are left out, because Construct and the battle itself fill them.
void LevelManagementService::Describe(Engine::FieldList<LevelManagementService>& fields) {
    fields.Field("_spawnBotsService", &LevelManagementService::_spawnBotsService)
        .Field("_inGameStatsService", &LevelManagementService::_inGameStatsService)
        .Field("_spawnTowerService", &LevelManagementService::_spawnTowerService)
        .Field("_gameSettings", &LevelManagementService::_gameSettings)
        .Field("_mainPoint", &LevelManagementService::_mainPoint)
        .Field("_bulletsContainer", &LevelManagementService::_bulletsContainer);
}

// The first four parts overwrite what the level holds, even with an unset reference. The last two
// are optional and are taken only when set, so leaving them out keeps the present value or the
// fallback to the level's root.
void LevelManagementService::Assemble(const Parts& parts) {
    _spawnBotsService = parts.spawnBotsService;
    _gameSettings = parts.gameSettings;
    _mainPoint = parts.mainPoint;
    _bulletsContainer = parts.bulletsContainer;
    if (parts.inGameStatsService.IsSet()) {
        _inGameStatsService = parts.inGameStatsService;
        // Moves the LevelUp handler along with the field, so the level listens to the new service
        // and no longer to the one it replaces.
        HookStatsService(_inGameStatsService);
    }
    if (parts.spawnTowerService.IsSet()) {
        _spawnTowerService = parts.spawnTowerService;
    }
}

void LevelManagementService::Awake() {
    // A template that names no stats service still counts experience: the root gets one.
    if (!_inGameStatsService.IsSet()) {
        // A component already on the root is preferred to a new one, so the level does not end up
        // with two experience counters.
        auto* own = gameObject().GetComponent<Services::InGameStatsService>();
        _inGameStatsService = own ? own : gameObject().AddComponent<Services::InGameStatsService>();
    }
    if (Services::InGameStatsService* stats = _inGameStatsService.TryGet()) {
        stats->SetLevelManagementService(this);
    }
    // Assemble may have hooked this same service already; HookStatsService removes before it adds,
    // so calling it again is harmless.
    HookStatsService(_inGameStatsService);
}

// Moves the OnLevelUp handler from the service hooked before to the given one. Hooking the same
// service twice leaves one handler, since the old one is taken off first; two would make two
// offers out of one level-up. An unset reference only unhooks, which is how
// ClearCurrentLevelInternal uses it.
void LevelManagementService::HookStatsService(Engine::Ref<Services::InGameStatsService> statsService) {
    if (Services::InGameStatsService* old = _hookedStatsService.TryGet()) {
        old->LevelUp.Remove(Engine::Bind(this, &LevelManagementService::OnLevelUp));
    }
    _hookedStatsService = statsService;
    if (Services::InGameStatsService* stats = _hookedStatsService.TryGet()) {
        stats->LevelUp.Add(Engine::Bind(this, &LevelManagementService::OnLevelUp));
    }
}

// The fallback is looked up on each call and not stored, so a component added to the root later is
// still found. Inside the class this method hides the type of the same name, which is why the type
// is written with its namespace.
Engine::Ref<Placements::SpawnTowerService> LevelManagementService::SpawnTowerService() const {
    if (_spawnTowerService.IsSet()) {
        return _spawnTowerService;
    }
    return gameObject().GetComponent<Placements::SpawnTowerService>();
}

void LevelManagementService::Construct(
    std::shared_ptr<Core::Services::Events::IEventBus> eventBus,
    std::shared_ptr<ViewManagement::IViewManagerService> viewManagerService,
    std::shared_ptr<Progression::IProgressionService> progressionService,
    std::shared_ptr<Engine::IObjectResolver> container,
    std::shared_ptr<IInGameCardsService> inGameCardsService,
    std::shared_ptr<GameCore::Items::IGameItemsManagementService> gameItemsManagementService,
    std::shared_ptr<Modules::Analytic::IAnalyticFacade> analyticFacade) {
    // The order of these checks decides which missing dependency is named, so it follows the
    // parameter list.
    _eventBus = Engine::ThrowIfNull(std::move(eventBus), "eventBus");
    _viewManagerService = Engine::ThrowIfNull(std::move(viewManagerService), "viewManagerService");
    _progressionService = Engine::ThrowIfNull(std::move(progressionService), "progressionService");
    _container = Engine::ThrowIfNull(std::move(container), "container");
    _inGameCardsService = Engine::ThrowIfNull(std::move(inGameCardsService), "inGameCardsService");
    _gameItemsManagementService =
        Engine::ThrowIfNull(std::move(gameItemsManagementService), "gameItemsManagementService");
    _analyticFacade = Engine::ThrowIfNull(std::move(analyticFacade), "analyticFacade");
    // A template can't name the game settings itself (the settings name the template, and the
    // content reader refuses reference cycles), so the scope's instance stands in.
    if (!_gameSettings.IsSet()) {
        // Only the raw pointer is handed on, so the container's scope has to keep the settings
        // alive. If none resolve, the field stays unset and OnLevelUp offers no card.
        _gameSettings = _container->TryResolve<Data::GameSettings>().get();
    }
}

// Defined in the source file because it is private and used only here. Arguments are forwarded, so
// a list passed with std::move is not copied on this stretch. Exceptions derived from
// std::exception stop here, which lets the callers finish their own work: a win stays a win even
// if its popup fails.
template <typename View, typename... Args> void LevelManagementService::OpenPopup(Args&&... args) {
    if (!_viewManagerService) {
        return;
    }
    try {
        _viewManagerService->OpenView<View>(std::forward<Args>(args)...);
    } catch (const std::exception& error) {
        Engine::Log::Error("LevelManagementService: a popup could not open: " + Engine::DescribeException(error));
    }
}

// An offer open or waiting when the level ends can no longer be used; withdrawing it releases
// its pause, so that the win or fail popup is the one the player sees.
void LevelManagementService::WithdrawLevelUpOffers() {
    if (!_viewManagerService) {
        return;
    }
    // A failure is only logged, so WinLevel and FailLevel still go on to analytics, their event
    // and their popup.
    try {
        _viewManagerService->WithdrawView<UI::Popups::InGameLevelUp::Views::IInGameLevelUpPopupView>();
    } catch (const std::exception& error) {
        Engine::Log::Error("LevelManagementService: the level-up offer could not be withdrawn: " +
                           Engine::DescribeException(error));
    }
}

Engine::Routine LevelManagementService::ShowUnlockPopupIfNeededAfterDelay(float delay) {
    std::vector<GameCore::Data::UnlockItemViewDto> items;
    // The items are fetched before the wait: with nothing to show the routine ends at once, and
    // what is shown later is the list as it stood at the start of the battle.
    if (!_gameItemsManagementService || !_gameItemsManagementService->TryGetItemsToShowPopup(items)) {
        co_return;
    }
    co_await Engine::WaitForSeconds{delay};
    // The ids are copied out first because the items themselves are moved into the popup below.
    std::vector<std::string> ids;
    for (const GameCore::Data::UnlockItemViewDto& item : items) {
        ids.push_back(item.ItemStringId());
    }
    _gameItemsManagementService->ReportItemPopupShown(ids);
    OpenPopup<UI::Popups::Unlock::Views::Impl::UnlockPopupView>(std::move(items));
}

void LevelManagementService::InitializeAndStartBattle(Data::LevelSettings& gameLevelSettings, int levelId,
                                                      int locationId) {
    // Completed and Failed are refused as well as InProgress, so playing again takes a new level
    // object.
    if (_levelState != Data::LevelState::NotStarted) {
        Engine::Log::Warning("LevelManagementService: the battle has already started; a level starts once");
        return;
    }
    _currentLevelSettings = &gameLevelSettings;
    _levelId = levelId;
    _locationId = locationId;
    if (_analyticFacade) {
        _analyticFacade->LogLevelStart(levelId, locationId);
    }
    // The stats are set up before the waves start, so experience from the first bots is counted on
    // a fresh state.
    Services::InGameStatsService* stats = _inGameStatsService.TryGet();
    if (stats) {
        stats->InitializeStats(gameLevelSettings);
    } else {
        Engine::Log::Warning("LevelManagementService: the level has no stats service; no level-up comes");
    }
    if (Services::SpawnBotsService* spawner = _spawnBotsService.TryGet()) {
        spawner->StartLevelWavesLoop(gameLevelSettings.WavesCollection());
    } else {
        Engine::Log::Warning("LevelManagementService: the level has no bot spawner; no wave runs");
    }
    if (MainPoints::MainPoint* mainPoint = _mainPoint.TryGet()) {
        mainPoint->Initialize(gameLevelSettings.MainPointInitialHealth());
        // These two handlers are added only here and taken off in ClearCurrentLevelInternal; a
        // handler added here needs its removal there.
        mainPoint->OnDestroyed.Add(Engine::Bind(this, &LevelManagementService::OnMainPointDestroyed));
        mainPoint->OnDamaged.Add(Engine::Bind(this, &LevelManagementService::OnMainPointDamaged));
    }
    // Until this line WinLevel, FailLevel and OnLevelUp return early; from here on they act.
    _levelState = Data::LevelState::InProgress;
    SubscribeHotKeys();
    if (stats) {
        // Both routines count from this moment, so the unlock popup is due at 1 s and the first
        // level-up at 2 s. The handles are kept so that ClearCurrentLevelInternal can stop a
        // routine that is still waiting.
        _levelUpCoroutine = StartCoroutine(stats->LevelUpAfterDelay(LevelUpDelay));
    }
    _showUnlockPopupCoroutine = StartCoroutine(ShowUnlockPopupIfNeededAfterDelay(ShowUnlockPopupDelay));
}

void LevelManagementService::OnLevelUp(Data::LevelSettings& levelSettings, int playerLevel) {
    // The killing blow of the last bot can also fill the threshold: a popup over the ended
    // battle would hold the game paused in front of the win or fail popup.
    if (_levelState != Data::LevelState::InProgress) {
        Engine::Log::Info("LevelManagementService: a level-up after the level has ended offers no card");
        return;
    }
    const Data::GameSettings* settings = _gameSettings.TryGet();
    if (!_inGameCardsService || !settings) {
        Engine::Log::Warning("LevelManagementService: no card service or game settings; the level-up offers no card");
        return;
    }
    // Without a spawner the tower lists stay empty and both placement flags below are false, so
    // the card service is asked about an empty field and the level-up still goes on.
    const Placements::SpawnTowerService* spawner = SpawnTowerService().TryGet();
    IInGameCardsService::TowerList towers;
    IInGameCardsService::TowerList towersWithIngredients;
    if (spawner) {
        towers = spawner->AllTowers();
        for (const Engine::Ref<Tower>& tower : towers) {
            // The reference is tested first because a listed tower may be unset; such entries stay
            // in the full list but never reach this one.
            if (tower && tower->HasIngredient()) {
                towersWithIngredients.push_back(tower);
            }
        }
    }
    const IInGameCardsService::CardList cards = _inGameCardsService->GenerateCardsList(
        levelSettings, playerLevel, settings->MaxCardsCount(), towers, towersWithIngredients,
        spawner && spawner->ContainsFreePlacement(), spawner && spawner->ContainsBuiltTowers());
    // The progression event belongs to reaching the level, not to the offer, so it is reported
    // before the check for empty cards and counts even when no card comes.
    const Data::PlayerLevelToProgressionId* progression = nullptr;
    if (_progressionService && levelSettings.TryGetPlayerLevelToProgressionId(playerLevel, progression) &&
        progression->SingleProgressionId()) {
        _progressionService->ReportSingleProgressionEventExecuted(*progression->SingleProgressionId());
    }
    if (cards.empty()) {
        return;
    }
    // Subscribed before the offer goes out, so a listener that answers from within
    // LevelUpCardsOffered is already heard. The single field holds the subscription of the latest
    // offer, and it is kept after a click because other offers may still be waiting.
    if (_eventBus) {
        _cardClicked = _eventBus->Subscribe<InGameCardClickedEvent>(
            Engine::Bind(this, &LevelManagementService::OnInGameCardClicked));
    }
    LevelUpCardsOffered.Invoke(playerLevel, cards);
    OpenPopup<UI::Popups::InGameLevelUp::Views::IInGameLevelUpPopupView>(playerLevel, cards);
}

// Applies the chosen card and answers it with a CardAppliedEvent. A click without a card ends the
// listening and gets no answer. The casts here and in ApplyCard trust Kind, so a card class must
// report the kind that matches its type.
void LevelManagementService::OnInGameCardClicked(InGameCardClickedEvent& event) {
    const std::shared_ptr<Data::Cards::AInGameCardViewDto>& card = event.CardViewDto();
    if (!card) {
        _cardClicked.Reset();
        return;
    }
    Engine::Ref<Engine::Transform> point;
    try {
        // Ingredient cards are kept apart because theirs is the one answer that can come later.
        // When the placement is refused, control falls through to the answer below with an unset
        // point.
        if (card->Kind() == Data::Cards::CardKind::AddIngredient) {
            // A placement that has begun is answered by the tower spawner once a tower is tapped.
            if (ApplyAddIngredientCard(static_cast<const AddIngredientInGameCardDto&>(*card))) {
                return;
            }
        } else {
            point = ApplyCard(*card);
        }
    } catch (const std::exception& error) {
        // Caught here so that the offer is still answered and the game not left waiting.
        Engine::Log::Error("LevelManagementService: the card '" + Data::Cards::InGameCardSummary::Text(*card) +
                           "' failed: " + Engine::DescribeException(error));
    }
    // Reached after success, a skipped card and a caught exception alike; in the last two cases
    // the point is still unset.
    if (_eventBus) {
        _eventBus->Publish(CardAppliedEvent(point));
    }
}

// Picks the method for the card's kind. There is no default label, so a compiler that warns about
// unhandled enum values can point out a kind added later.
Engine::Ref<Engine::Transform> LevelManagementService::ApplyCard(const Data::Cards::AInGameCardViewDto& card) {
    switch (card.Kind()) {
    case Data::Cards::CardKind::BuildNewTower:
        return ApplyBuildCard(static_cast<const BuildNewTowerInGameCardDto&>(card));
    case Data::Cards::CardKind::UpgradeTower:
        return ApplyUpgradeCard(static_cast<const UpgradeTowerInGameCardDto&>(card));
    case Data::Cards::CardKind::UpgradeIngredient:
        return ApplyUpgradeIngredientCard(static_cast<const UpgradeIngredientInGameCardDto&>(card));
    // OnInGameCardClicked deals with this kind before it calls here, so the case only completes
    // the switch.
    case Data::Cards::CardKind::AddIngredient:
        break;
    }
    return {};
}

Engine::Ref<Engine::Transform> LevelManagementService::ApplyBuildCard(const BuildNewTowerInGameCardDto& card) {
    Placements::SpawnTowerService* spawner = SpawnTowerService().TryGet();
    if (!spawner || !spawner->ContainsFreePlacement()) {
        SkipCard(card, "no free placement is left");
        return {};
    }
    // Two build cards for the same type can wait in separate offers. The first builds the tower
    // and the second stops here, leaving the placement free.
    if (InGameCardsService::IsTowerTypeStanding(spawner->AllTowers(), card.ItemStringId())) {
        SkipCard(card, "a tower of that type already stands");
        return {};
    }
    // The spawner refuses a missing template before it takes the placement.
    const Engine::Ref<Engine::Transform> point = PointOf(spawner->SpawnNewTower(card));
    if (!point) {
        SkipCard(card, "the tower could not be built");
    }
    return point;
}

Engine::Ref<Engine::Transform> LevelManagementService::ApplyUpgradeCard(const UpgradeTowerInGameCardDto& card) {
    Placements::SpawnTowerService* spawner = SpawnTowerService().TryGet();
    // The tower may have gone between the offer and the choice, so both it and its info are
    // checked before the level is read.
    const Tower* tower = card.Tower().TryGet();
    const auto* info = tower ? tower->TowerInfo() : nullptr;
    if (!spawner || !info) {
        SkipCard(card, "the tower is gone");
        return {};
    }
    // Suppose two waiting cards both raise a tower to level 3. The first finds it at 2 and goes
    // through; the second finds 3 >= 3 and is skipped, so a stale card never lowers or repeats a
    // level.
    if (info->Level() >= card.TowerLevelsSettingsItem().Level()) {
        SkipCard(card, "the tower has already reached that level");
        return {};
    }
    const Engine::Ref<Engine::Transform> point = PointOf(spawner->UpgradeExistingTower(card));
    if (!point) {
        SkipCard(card, "the tower could not be upgraded");
    }
    return point;
}

// Returns true only when a placement has begun, which tells OnInGameCardClicked to hold back the
// answer. Each refusal returns false, so that the offer is closed at once.
bool LevelManagementService::ApplyAddIngredientCard(const AddIngredientInGameCardDto& card) {
    Placements::SpawnTowerService* spawner = SpawnTowerService().TryGet();
    const IInGameCardsService::TowerList towers = spawner ? spawner->AllTowers() : IInGameCardsService::TowerList{};
    const bool someTowerIsFree = std::any_of(towers.begin(), towers.end(), [](const Engine::Ref<Tower>& tower) {
        return tower && tower->TowerInfo() && !tower->HasIngredient();
    });
    // This also covers a missing spawner: its tower list is empty, no tower is free, and the
    // method returns before the spawner is used below.
    if (!someTowerIsFree) {
        SkipCard(card, "no tower can take an ingredient");
        return false;
    }
    if (InGameCardsService::IsIngredientTypePlaced(towers, card.ItemStringId())) {
        SkipCard(card, "an ingredient of that type is already placed");
        return false;
    }
    // Placement waits for the player to tap a tower; the spawner answers the card then.
    if (!spawner->BeginTowerIngredientPlacement(card)) {
        SkipCard(card, "the ingredient placement could not begin");
        return false;
    }
    return true;
}

Engine::Ref<Engine::Transform>
LevelManagementService::ApplyUpgradeIngredientCard(const UpgradeIngredientInGameCardDto& card) {
    const Tower* tower = card.Tower().TryGet();
    // Each link may be missing: the tower, its info or its ingredient. All of them end in a null
    // info, which the next check treats like a level already reached.
    const auto* info = tower && tower->TowerInfo() ? tower->TowerInfo()->IngredientInfo() : nullptr;
    if (!info || info->Level() >= card.IngredientLevelsSettingsItem().Level()) {
        SkipCard(card, "the ingredient is gone or has already reached that level");
        return {};
    }
    Placements::SpawnTowerService* spawner = SpawnTowerService().TryGet();
    if (!spawner || !spawner->UpgradeTowerIngredient(card)) {
        SkipCard(card, "the ingredient could not be upgraded");
        return {};
    }
    // The tower is not null here, since the info came from it. The point is read from the tower
    // because the spawner's result is used only as a sign of success.
    return tower->IngredientsContainer();
}

// Turns what the spawner returns into the point for the answer. A null component, meaning nothing
// was built or upgraded, gives an unset point, and the callers take that as a failure.
Engine::Ref<Engine::Transform> LevelManagementService::PointOf(const TowerComponent* component) {
    const Tower* tower = component ? component->Tower().TryGet() : nullptr;
    return tower ? tower->IngredientsContainer() : Engine::Ref<Engine::Transform>();
}

// Only logs. The caller returns an unset point or false, and that is what gets the card answered.
void LevelManagementService::SkipCard(const Data::Cards::AInGameCardViewDto& card, const std::string& reason) {
    Engine::Log::Warning("LevelManagementService: the card '" + Data::Cards::InGameCardSummary::Text(card) +
                         "' is skipped: " + reason);
}

void LevelManagementService::SubscribeHotKeys() {
    if (!_eventBus) {
        return;
    }
    // These four subscriptions last until ClearCurrentLevelInternal, beyond the end of the battle;
    // the win and lose keys then do nothing because of the state check in WinLevel and FailLevel.
    SubscribeHotKey<HotKeyEvents::WinBattleHotKeyPressedEvent>(&LevelManagementService::OnWinBattleHotKeyPressed);
    SubscribeHotKey<HotKeyEvents::LoseBattleHotKeyPressedEvent>(&LevelManagementService::OnLoseBattleHotKeyPressed);
    SubscribeHotKey<HotKeyEvents::MainPointTakeDamageHotKeyPressedEvent>(
        &LevelManagementService::OnMainPointTakeDamageHotKeyPressed);
    SubscribeHotKey<HotKeyEvents::HealMainPointHotKeyPressedEvent>(
        &LevelManagementService::OnHealMainPointHotKeyPressed);
}

// Uses the bus without a check, so it may be called only from behind the one in SubscribeHotKeys.
// The subscription has to be stored, as clearing _hotKeys is how it is given up.
template <typename T> void LevelManagementService::SubscribeHotKey(void (LevelManagementService::*handler)(T&)) {
    _hotKeys.push_back(_eventBus->Subscribe<T>(Engine::Bind(this, handler)));
}

// Shares the state check in WinLevel, so a second report, or one after a loss, changes nothing.
void LevelManagementService::RepotLevelFinished() {
    WinLevel();
}

void LevelManagementService::WinLevel() {
    if (_levelState != Data::LevelState::InProgress) {
        return;
    }
    // The state changes before anything is called, so a listener that wins or fails the level
    // again from inside these steps is turned away by the check above.
    _levelState = Data::LevelState::Completed;
    WithdrawLevelUpOffers();
    if (_analyticFacade) {
        _analyticFacade->LogLevelComplete(_levelId, _locationId);
    }
    // Listeners hear of the win before its popup is asked for, and they hear of it even if that
    // popup cannot open.
    LevelCompleted.Invoke();
    OpenWinPopup();
}

// Collects what the level unlocks, towers first and then ingredients, and leaves out unset
// entries. Two towers, one of them unset, and one ingredient give a list of two. The popup opens
// with an empty list too, since a win is shown whether or not it unlocks anything.
void LevelManagementService::OpenWinPopup() {
    std::vector<GameCore::Data::UnlockItemViewDto> unlocked;
    if (const Data::LevelSettings* settings = _currentLevelSettings.TryGet()) {
        auto add = [&unlocked](const Data::AInGameItems* item) {
            if (item) {
                unlocked.push_back(GameCore::Data::UnlockItemViewDto::Build(item->Name(), item->ItemStringId(),
                                                                            item->WinPopupVisualObjectPrefab()));
            }
        };
        for (const auto& tower : settings->UnLockTowers()) {
            add(tower.TryGet());
        }
        for (const auto& ingredient : settings->UnLockIngredients()) {
            add(ingredient.TryGet());
        }
    }
    OpenPopup<UI::Popups::Win::Views::IWinPopupView>(std::move(unlocked));
}

void LevelManagementService::FailLevel() {
    if (_levelState != Data::LevelState::InProgress) {
        return;
    }
    // Set first, as in WinLevel, so the level cannot be ended a second time from within the steps
    // that follow.
    _levelState = Data::LevelState::Failed;
    WithdrawLevelUpOffers();
    const Services::SpawnBotsService* spawner = _spawnBotsService.TryGet();
    // Taken before the event and the popup, while the spawner still stands where the battle ended.
    // Without a spawner the wave is reported as 0.
    const int waveReachedIndex = spawner ? spawner->CurrentWaveIndex() : 0;
    if (_analyticFacade) {
        _analyticFacade->LogLevelFail(_levelId, _locationId, waveReachedIndex);
    }
    LevelFailed.Invoke();
    OpenPopup<UI::Popups::Fail::Views::IFailPopupView>();
}

// The fall of the main point after a win is ignored by the state check in FailLevel.
void LevelManagementService::OnMainPointDestroyed() {
    FailLevel();
}

// Passes the main point's own event on to the bus, so listeners there need no reference to the
// main point.
void LevelManagementService::OnMainPointDamaged() {
    if (_eventBus) {
        _eventBus->Publish(MainPointDamagedEvent{});
    }
}

// Takes the same path as a real win, with its analytics, event and popup.
void LevelManagementService::OnWinBattleHotKeyPressed(HotKeyEvents::WinBattleHotKeyPressedEvent&) {
    WinLevel();
}

void LevelManagementService::OnLoseBattleHotKeyPressed(HotKeyEvents::LoseBattleHotKeyPressedEvent&) {
    FailLevel();
}

// Goes through the main point's ordinary damage call, so if the hit destroys it, the loss arrives
// through OnMainPointDestroyed and is not decided here.
void LevelManagementService::OnMainPointTakeDamageHotKeyPressed(HotKeyEvents::MainPointTakeDamageHotKeyPressedEvent&) {
    if (MainPoints::MainPoint* mainPoint = _mainPoint.TryGet()) {
        mainPoint->TakeDamage(HotKeyMainPointDamage);
    }
}

void LevelManagementService::OnHealMainPointHotKeyPressed(HotKeyEvents::HealMainPointHotKeyPressedEvent&) {
    if (MainPoints::MainPoint* mainPoint = _mainPoint.TryGet()) {
        mainPoint->Heal(HotKeyMainPointHeal);
    }
}

void LevelManagementService::OnDestroy() {
    ClearCurrentLevelInternal();
}

// Detaches everything that could still call into this object once it is gone: event handlers,
// waiting routines and bus subscriptions. It does not look at the level state, so each step has to
// cope with a battle that never started.
void LevelManagementService::ClearCurrentLevelInternal() {
    HookStatsService({});
    StopCoroutine(_levelUpCoroutine);
    StopCoroutine(_showUnlockPopupCoroutine);
    _cardClicked.Reset();
    _hotKeys.clear();
    if (MainPoints::MainPoint* mainPoint = _mainPoint.TryGet()) {
        // Remove gets a newly made binding, so it has to name the same object and method as the
        // Add in InitializeAndStartBattle to match it.
        mainPoint->OnDestroyed.Remove(Engine::Bind(this, &LevelManagementService::OnMainPointDestroyed));
        mainPoint->OnDamaged.Remove(Engine::Bind(this, &LevelManagementService::OnMainPointDamaged));
    }
}

} // namespace Features::GameLevel::Services
