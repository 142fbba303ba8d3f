/*
 * Tracks the player's place as a world index and a level index, advances it and stores it. Loading
 * and advancing both end in RefreshSettings, so the cached level settings change together with the
 * indexes. Until one of those two has run, CurrentWorldSettings gives nullptr even though the
 * indexes already read 0. Advancing changes memory alone; the new place reaches storage when
 * SaveLocation is called.
 */
#include "Features/GameCore/Locations/Impl/LocationManagementService.h"

#include "engine/Injection/ThrowIfNull.h"
#include "engine/Platform/Log.h"

namespace Features::GameCore::Locations::Impl {

using GameLevel::Data::GameSettings;

LocationManagementService::LocationManagementService(std::shared_ptr<Modules::SaveLoad::ISaveLoadFacade> saveLoadFacade,
                                                     Engine::Ref<GameSettings> gameSettings)
    : _saveLoadFacade(Engine::ThrowIfNull(std::move(saveLoadFacade), "saveLoadFacade")),
      _gameSettings(Engine::ThrowIfNull(gameSettings, "gameSettings")) {}

const GameLevel::Data::WorldSettings* LocationManagementService::CurrentWorldSettings() const {
    const GameSettings* settings = _gameSettings.TryGet();
    return _isLoaded && settings ? settings->GetWorldSettings(_currentWorldIndex) : nullptr;
}

void LocationManagementService::GoToNextLevel() {
    // Taken before the step, so after a world change it still holds the finished world's last
    // index: leaving level 4 of a five-level world gives previous 4, current 0.
    _previousLevelIndex = _currentLevelIndex;
    _currentLevelIndex += 1;
    // With five levels, 3 becomes 4 and stays in the world, while 4 becomes 5 and leaves it. A
    // world that cannot be found counts 0 levels, so it is left at once.
    if (_currentLevelIndex < 0 || _currentLevelIndex >= LevelsCount(_currentWorldIndex)) {
        const GameSettings* settings = _gameSettings.TryGet();
        const bool hasNextWorld = settings && settings->IsValidWorldIndex(_currentWorldIndex + 1);
        _currentWorldIndex = hasNextWorld ? _currentWorldIndex + 1 : 0;
        _currentLevelIndex = 0;
    }
    // An advance counts as a load, so CurrentWorldSettings answers from here on even if
    // LoadLocation never ran.
    _isLoaded = true;
    RefreshSettings();
}

void LocationManagementService::LoadLocation() {
    _currentWorldIndex = _saveLoadFacade->LoadInt(CurrentWorldIndexKey, 0);
    _currentLevelIndex = _saveLoadFacade->LoadInt(CurrentLevelIndexKey, 0);
    const GameSettings* settings = _gameSettings.TryGet();
    // Both indexes are checked as a pair, since a level index is valid only within its own world.
    if (!settings || !settings->IsValidLevelIndex(_currentWorldIndex, _currentLevelIndex)) {
        // The settings hold fewer worlds or levels than when these were saved: start over
        // at the beginning. The stored values stay until the next save.
        _currentWorldIndex = 0;
        _currentLevelIndex = 0;
    }
    _isLoaded = true;
    RefreshSettings();
}

void LocationManagementService::SaveLocation() {
    const GameSettings* settings = _gameSettings.TryGet();
    // Only settings that are present and disallow saving stop the write.
    if (settings && !settings->EnableSaveLoad()) {
        return;
    }
    // One write for both: a crash between two writes would pair a world with another save's level.
    _saveLoadFacade->SaveInts({{CurrentWorldIndexKey, _currentWorldIndex}, {CurrentLevelIndexKey, _currentLevelIndex}});
    Engine::Log::Info("Location saved: world " + std::to_string(_currentWorldIndex) + ", level " + std::to_string(_currentLevelIndex));
}

int LocationManagementService::LevelsCount(int worldIndex) const {
    const GameSettings* settings = _gameSettings.TryGet();
    const GameLevel::Data::WorldSettings* world = settings ? settings->GetWorldSettings(worldIndex) : nullptr;
    return world ? static_cast<int>(world->Levels().size()) : 0;
}

// Must run after every change of either index; otherwise CurrentLevelSettings would keep returning
// the level left behind.
void LocationManagementService::RefreshSettings() {
    const GameSettings* settings = _gameSettings.TryGet();
    _currentLevelSettings = settings ? settings->GetLevelSettings(_currentWorldIndex, _currentLevelIndex)
                                     : Engine::Ref<GameLevel::Data::LevelSettings>{};
}

} // namespace Features::GameCore::Locations::Impl
