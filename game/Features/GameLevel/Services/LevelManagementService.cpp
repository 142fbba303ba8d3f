#include "Features/GameLevel/Services/LevelManagementService.h"

#include "Features/GameLevel/Services/SpawnBotsService.h"
#include "Features/MainPoints/MainPoint.h"
#include "engine/Injection/ThrowIfNull.h"
#include "engine/Platform/Log.h"

namespace Features::GameLevel::Services {

using namespace Events::GlobalEvents;

namespace {
constexpr float HotKeyMainPointDamage = 15.0f;
constexpr float HotKeyMainPointHeal = 15.0f;
} // namespace

void LevelManagementService::Describe(Engine::FieldList<LevelManagementService>& fields) {
    fields.Field("_spawnBotsService", &LevelManagementService::_spawnBotsService)
        .Field("_gameSettings", &LevelManagementService::_gameSettings)
        .Field("_mainPoint", &LevelManagementService::_mainPoint)
        .Field("_bulletsContainer", &LevelManagementService::_bulletsContainer);
}

void LevelManagementService::Assemble(const Parts& parts) {
    _spawnBotsService = parts.spawnBotsService;
    _gameSettings = parts.gameSettings;
    _mainPoint = parts.mainPoint;
    _bulletsContainer = parts.bulletsContainer;
}

void LevelManagementService::Construct(std::shared_ptr<Core::Services::Events::IEventBus> eventBus,
                                       std::shared_ptr<Engine::IObjectResolver> container,
                                       std::shared_ptr<Modules::Analytic::IAnalyticFacade> analyticFacade) {
    _eventBus = Engine::ThrowIfNull(std::move(eventBus), "eventBus");
    _container = Engine::ThrowIfNull(std::move(container), "container");
    _analyticFacade = Engine::ThrowIfNull(std::move(analyticFacade), "analyticFacade");
    // A template can't name the game settings itself (the settings name the template, and the
    // content reader refuses reference cycles), so the scope's instance stands in.
    if (!_gameSettings.IsSet()) {
        _gameSettings = _container->TryResolve<Data::GameSettings>().get();
    }
}

void LevelManagementService::InitializeAndStartBattle(Data::LevelSettings& gameLevelSettings, int levelId,
                                                      int locationId) {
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
    if (Services::SpawnBotsService* spawner = _spawnBotsService.TryGet()) {
        spawner->StartLevelWavesLoop(gameLevelSettings.WavesCollection());
    } else {
        Engine::Log::Warning("LevelManagementService: the level has no bot spawner; no wave runs");
    }
    if (MainPoints::MainPoint* mainPoint = _mainPoint.TryGet()) {
        mainPoint->Initialize(gameLevelSettings.MainPointInitialHealth());
        mainPoint->OnDestroyed.Add(Engine::Bind(this, &LevelManagementService::OnMainPointDestroyed));
        mainPoint->OnDamaged.Add(Engine::Bind(this, &LevelManagementService::OnMainPointDamaged));
    }
    _levelState = Data::LevelState::InProgress;
    SubscribeHotKeys();
}

void LevelManagementService::SubscribeHotKeys() {
    if (!_eventBus) {
        return;
    }
    _eventBus->Subscribe<HotKeyEvents::WinBattleHotKeyPressedEvent>(
        Engine::Bind(this, &LevelManagementService::OnWinBattleHotKeyPressed));
    _eventBus->Subscribe<HotKeyEvents::LoseBattleHotKeyPressedEvent>(
        Engine::Bind(this, &LevelManagementService::OnLoseBattleHotKeyPressed));
    _eventBus->Subscribe<HotKeyEvents::MainPointTakeDamageHotKeyPressedEvent>(
        Engine::Bind(this, &LevelManagementService::OnMainPointTakeDamageHotKeyPressed));
    _eventBus->Subscribe<HotKeyEvents::HealMainPointHotKeyPressedEvent>(
        Engine::Bind(this, &LevelManagementService::OnHealMainPointHotKeyPressed));
}

void LevelManagementService::RepotLevelFinished() {
    WinLevel();
}

void LevelManagementService::WinLevel() {
    if (_levelState != Data::LevelState::InProgress) {
        return;
    }
    _levelState = Data::LevelState::Completed;
    if (_analyticFacade) {
        _analyticFacade->LogLevelComplete(_levelId, _locationId);
    }
    LevelCompleted.Invoke();
}

void LevelManagementService::FailLevel() {
    if (_levelState != Data::LevelState::InProgress) {
        return;
    }
    _levelState = Data::LevelState::Failed;
    const Services::SpawnBotsService* spawner = _spawnBotsService.TryGet();
    const int waveReachedIndex = spawner ? spawner->CurrentWaveIndex() : 0;
    if (_analyticFacade) {
        _analyticFacade->LogLevelFail(_levelId, _locationId, waveReachedIndex);
    }
    LevelFailed.Invoke();
}

void LevelManagementService::OnMainPointDestroyed() {
    FailLevel();
}

void LevelManagementService::OnMainPointDamaged() {
    if (_eventBus) {
        _eventBus->Publish(MainPointDamagedEvent{});
    }
}

void LevelManagementService::OnWinBattleHotKeyPressed(HotKeyEvents::WinBattleHotKeyPressedEvent&) {
    WinLevel();
}

void LevelManagementService::OnLoseBattleHotKeyPressed(HotKeyEvents::LoseBattleHotKeyPressedEvent&) {
    FailLevel();
}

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

void LevelManagementService::ClearCurrentLevelInternal() {
    if (_eventBus) {
        _eventBus->Unsubscribe<HotKeyEvents::WinBattleHotKeyPressedEvent>(
            Engine::Bind(this, &LevelManagementService::OnWinBattleHotKeyPressed));
        _eventBus->Unsubscribe<HotKeyEvents::LoseBattleHotKeyPressedEvent>(
            Engine::Bind(this, &LevelManagementService::OnLoseBattleHotKeyPressed));
        _eventBus->Unsubscribe<HotKeyEvents::MainPointTakeDamageHotKeyPressedEvent>(
            Engine::Bind(this, &LevelManagementService::OnMainPointTakeDamageHotKeyPressed));
        _eventBus->Unsubscribe<HotKeyEvents::HealMainPointHotKeyPressedEvent>(
            Engine::Bind(this, &LevelManagementService::OnHealMainPointHotKeyPressed));
    }
    if (MainPoints::MainPoint* mainPoint = _mainPoint.TryGet()) {
        mainPoint->OnDestroyed.Remove(Engine::Bind(this, &LevelManagementService::OnMainPointDestroyed));
        mainPoint->OnDamaged.Remove(Engine::Bind(this, &LevelManagementService::OnMainPointDamaged));
    }
}

} // namespace Features::GameLevel::Services
