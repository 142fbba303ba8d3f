#include "Autoplayer.h"

#include "Features/GameCore/Locations/ILocationManagementService.h"
#include "Features/GameLevel/Services/LevelManagementService.h"
#include "engine/Injection/LifetimeScope.h"
#include "engine/Platform/Log.h"
#include "engine/Runtime/Runtime.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Time/Time.h"

namespace App {

namespace {

using Features::GameLevel::Services::LevelManagementService;
using namespace Features::Events::GlobalEvents;

// Game seconds a player takes to read a popup or the menu before pressing its button.
constexpr double kReadingSeconds = 1.0;

// The level object whose battle is starting or running; one being replaced (destroyed at the
// end of this frame) does not count.
LevelManagementService* LevelBeingPlayed() {
    using Features::GameLevel::Data::LevelState;
    LevelManagementService* newest = nullptr;
    for (LevelManagementService* level : Engine::FindObjectsOfType<LevelManagementService>()) {
        const LevelState state = level->LevelState();
        if (!level->gameObject().IsDestroyRequested() &&
            (state == LevelState::NotStarted || state == LevelState::InProgress)) {
            newest = level;
        }
    }
    return newest;
}

std::shared_ptr<Features::GameCore::Locations::ILocationManagementService> Locations() {
    Engine::LifetimeScope* scope = Engine::LifetimeScope::Find("GameGlobalContextInstaller");
    return scope && scope->IsBuilt()
               ? scope->container().TryResolve<Features::GameCore::Locations::ILocationManagementService>()
               : nullptr;
}

} // namespace

Autoplayer::~Autoplayer() {
    _current.reset();
    if (_eventBus) {
        _eventBus->Unsubscribe<WaveStartedEvent>(Engine::Bind(this, &Autoplayer::OnWaveStarted));
    }
}

bool Autoplayer::Connect() {
    if (_eventBus) {
        return true;
    }
    Engine::LifetimeScope* scope = Engine::LifetimeScope::Find("ApplicationContextInstaller");
    if (!scope || !scope->IsBuilt()) {
        return false;
    }
    _eventBus = scope->container().TryResolve<Core::Services::Events::IEventBus>();
    if (_eventBus) {
        _eventBus->Subscribe<WaveStartedEvent>(Engine::Bind(this, &Autoplayer::OnWaveStarted));
    }
    return static_cast<bool>(_eventBus);
}

void Autoplayer::AfterFrame() {
    if (!Connect() || Finished()) {
        return;
    }
    if (_current) {
        _current->AfterFrame();
        if (_current->IsOver()) {
            EndBattle();
        }
        return;
    }
    if (!_press && GameSceneIsIdle()) {
        PlanPress(Press::StartBattle);
    }
    PressWhenDue();
}

// A battle is watched from its first wave, which is announced while the battle starts.
void Autoplayer::OnWaveStarted(WaveStartedEvent& e) {
    if (_current || Finished()) {
        return;
    }
    LevelManagementService* level = LevelBeingPlayed();
    if (!level) {
        return;
    }
    const auto locations = Locations();
    const int world = locations ? locations->CurrentWorldIndex() : 0;
    const int levelIndex = locations ? locations->CurrentLevelIndex() : 0;
    _press.reset();
    _current = std::make_unique<BattleRecorder>(*level, _eventBus, world, levelIndex);
    _current->PlayCards([this](std::size_t count) { return static_cast<std::size_t>(_choices.Range(0, static_cast<std::int32_t>(count))); });
    _current->OnWaveStarted(e);
    Engine::Log::Info("Autoplay: battle " + std::to_string(_finished.size() + 1) + " on level " + std::to_string(levelIndex));
}

void Autoplayer::EndBattle() {
    const auto entry = _current->ToJson();
    _finished.push_back(entry);
    _current.reset();
    PlanPress(entry["outcome"] == "won" ? Press::BackToMenuThenStart : Press::Restart);
}

void Autoplayer::PlanPress(Press press) {
    _press = press;
    _pressAt = Engine::Time::timeAsDouble() + kReadingSeconds;
}

void Autoplayer::PressWhenDue() {
    if (!_press || Engine::Time::timeAsDouble() < _pressAt) {
        return;
    }
    const Press press = *_press;
    _press.reset();
    switch (press) {
    case Press::StartBattle:
        if (GameSceneIsIdle()) { // the game may have started one itself meanwhile
            _eventBus->Publish(BattleStartButtonClickedEvent{});
        }
        break;
    case Press::BackToMenuThenStart:
        _eventBus->Publish(BackToMenuButtonClickedEvent{});
        PlanPress(Press::StartBattle);
        break;
    case Press::Restart:
        _eventBus->Publish(RestartButtonClickedEvent{});
        break;
    }
}

// The game scene is up and no battle runs: the menu shows (or the game waits for a start).
bool Autoplayer::GameSceneIsIdle() const {
    Engine::LifetimeScope* scope = Engine::LifetimeScope::Find("GameSceneContextInstaller");
    return Engine::SceneManager::GetActiveScene().name() == "Game" && scope && scope->IsBuilt() && !LevelBeingPlayed();
}

nlohmann::ordered_json Autoplayer::Battles() const {
    nlohmann::ordered_json battles = nlohmann::ordered_json::array();
    for (const auto& battle : _finished) {
        battles.push_back(battle);
    }
    if (_current) {
        battles.push_back(_current->ToJson());
    }
    return battles;
}

} // namespace App
