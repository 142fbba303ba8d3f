#pragma once
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/GameLevel/Data/LevelSettings.h"
#include "engine/Injection/IObjectResolver.h"
#include "engine/Objects/Transform.h"

namespace Features::GameLevel::Services {

class LevelManagementService;

/// Creates a level object from its settings and starts its battle, as the game-scene flow does
/// (and tools such as the headless runner).
class LevelLauncher {
  public:
    /// The level's template instantiated through `resolver` under `parent` (every component
    /// injected before it wakes) at the parent's origin, then InitializeAndStartBattle. The
    /// resolver must hold every service the level is injected with; a missing one throws and no
    /// battle starts. nullptr, with a warning, when the level has no template.
    static LevelManagementService* InstantiateAndStartBattle(Engine::IObjectResolver& resolver,
                                                             Data::LevelSettings& levelSettings, int levelId,
                                                             int locationId, Engine::Transform* parent = nullptr);
    /// The same for the level at the world and level indexes; nullptr, with a warning, when the
    /// settings hold no level there.
    static LevelManagementService* InstantiateAndStartBattle(Engine::IObjectResolver& resolver,
                                                             const Data::GameSettings& gameSettings, int worldIndex,
                                                             int levelIndex, Engine::Transform* parent = nullptr);
};

} // namespace Features::GameLevel::Services
