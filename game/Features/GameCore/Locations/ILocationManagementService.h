#pragma once
#include "Features/GameLevel/Data/LevelSettings.h"
#include "Features/GameLevel/Data/WorldSettings.h"
#include "engine/Objects/Ref.h"

namespace Features::GameCore::Locations {

/// Where the player stands in the sequence of worlds and levels, saved as two preferences.
class ILocationManagementService {
  public:
    virtual ~ILocationManagementService() = default;

    virtual int CurrentLevelIndex() const = 0;
    /// The level index before the last advance; the largest int before any advance in this run.
    virtual int PreviousLevelIndex() const = 0;
    virtual int CurrentWorldIndex() const = 0;
    /// nullptr before the first load.
    virtual const GameLevel::Data::WorldSettings* CurrentWorldSettings() const = 0;
    /// Unset before the first load (or when the level's entry is absent in the settings).
    virtual Engine::Ref<GameLevel::Data::LevelSettings> CurrentLevelSettings() const = 0;
    /// The next level of the world; after its last level the next world's first, and after
    /// the last world the first world's first.
    virtual void GoToNextLevel() = 0;
    /// Reads the saved indexes; indexes the settings no longer hold give world 0, level 0.
    virtual void LoadLocation() = 0;
    /// Writes both indexes when the game settings allow saving.
    virtual void SaveLocation() = 0;
};

} // namespace Features::GameCore::Locations
