#include "Autoplayer.h"

#include "Features/GameLevel/Data/GameSettings.h"
#include "engine/Injection/LifetimeScope.h"
#include "engine/Platform/Log.h"
#include "engine/Scenes/SceneManager.h"

namespace App {

namespace {
constexpr int kWorldIndex = 0;
} // namespace

void Autoplayer::AfterFrame() {
    if (_current) {
        _current->AfterFrame();
    }
    if (_current && _current->IsOver()) {
        EndBattle();
    }
    if (!_current && _battlesStarted < _levels) {
        StartBattle();
    }
}

bool Autoplayer::StartBattle() {
    using namespace Features::GameLevel;
    if (Engine::SceneManager::GetActiveScene().name() != "Game") {
        return false;
    }
    Engine::LifetimeScope* scope = Engine::LifetimeScope::Find("GameSceneContextInstaller");
    if (!scope || !scope->IsBuilt()) {
        return false;
    }
    Engine::IObjectResolver& resolver = scope->container();
    const auto settings = resolver.TryResolve<Data::GameSettings>();
    const auto bus = resolver.TryResolve<Core::Services::Events::IEventBus>();
    if (!settings || !bus) {
        return false;
    }
    const int levelCount = settings->GetWorldSettings(kWorldIndex) ? static_cast<int>(settings->GetWorldSettings(kWorldIndex)->Levels().size()) : 0;
    Data::LevelSettings* level = levelCount > 0 ? settings->GetLevelSettings(kWorldIndex, _nextLevelIndex % levelCount).TryGet() : nullptr;
    if (!level || !level->LevelPrefab()) {
        Engine::Log::Warning("Autoplay: the game settings hold no level to play");
        _battlesStarted = _levels;
        return false;
    }
    Engine::GameObject* container = Engine::GameObject::Find("LevelContainer");
    auto* service = resolver.Instantiate(level->LevelPrefab(), container ? &container->transform() : nullptr);
    service->transform().SetLocalPosition(Engine::Vector3::zero());
    const int levelIndex = _nextLevelIndex % levelCount;
    _current = std::make_unique<BattleRecorder>(*service, bus, kWorldIndex, levelIndex);
    _current->PlayCards([this](std::size_t count) { return static_cast<std::size_t>(_choices.Range(0, static_cast<std::int32_t>(count))); });
    _currentLevel = &service->gameObject();
    ++_battlesStarted;
    Engine::Log::Info("Autoplay: battle " + std::to_string(_battlesStarted) + " on level " + std::to_string(levelIndex));
    service->InitializeAndStartBattle(*level, levelIndex, kWorldIndex);
    return true;
}

void Autoplayer::EndBattle() {
    const auto entry = _current->ToJson();
    if (entry["outcome"] == "won") {
        ++_nextLevelIndex;
    }
    _finished.push_back(entry);
    _current.reset();
    Engine::Object::Destroy(_currentLevel.TryGet());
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
