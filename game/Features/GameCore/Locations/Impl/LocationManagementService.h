#pragma once
// The world settings are records inside the game settings asset, so the current world is
// looked up by index on each call rather than kept as a pointer into the asset.
#include <climits>
#include <memory>

#include "Features/GameCore/Locations/ILocationManagementService.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Modules/SaveLoad/ISaveLoadService.h"
#include "engine/Injection/TypeList.h"

namespace Features::GameCore::Locations::Impl {

class LocationManagementService final : public ILocationManagementService {
  public:
    using Interfaces = Engine::TypeList<ILocationManagementService>;

    static constexpr const char* CurrentWorldIndexKey = "CurrentWorldIndex";
    static constexpr const char* CurrentLevelIndexKey = "CurrentLevelIndex";

    /// A missing dependency is an ArgumentNullError naming "saveLoadFacade" or "gameSettings".
    LocationManagementService(std::shared_ptr<Modules::SaveLoad::ISaveLoadFacade> saveLoadFacade,
                              Engine::Ref<GameLevel::Data::GameSettings> gameSettings);

    int CurrentLevelIndex() const override { return _currentLevelIndex; }
    int PreviousLevelIndex() const override { return _previousLevelIndex; }
    int CurrentWorldIndex() const override { return _currentWorldIndex; }
    const GameLevel::Data::WorldSettings* CurrentWorldSettings() const override;
    Engine::Ref<GameLevel::Data::LevelSettings> CurrentLevelSettings() const override { return _currentLevelSettings; }
    /// Before the first load it advances from world 0, level 0.
    void GoToNextLevel() override;
    void LoadLocation() override;
    void SaveLocation() override;

  private:
    int LevelsCount(int worldIndex) const;
    void RefreshSettings();

    std::shared_ptr<Modules::SaveLoad::ISaveLoadFacade> _saveLoadFacade;
    Engine::Ref<GameLevel::Data::GameSettings> _gameSettings;
    bool _isLoaded = false;
    Engine::Ref<GameLevel::Data::LevelSettings> _currentLevelSettings;
    int _currentWorldIndex = 0;
    int _currentLevelIndex = 0;
    int _previousLevelIndex = INT_MAX;
};

} // namespace Features::GameCore::Locations::Impl
