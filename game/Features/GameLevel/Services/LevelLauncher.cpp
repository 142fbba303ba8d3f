/*
 * Turns level settings, or a pair of world and level indexes, into a running battle. The index
 * overload only looks the settings up and hands them to the other one, which instantiates the
 * template, centres it and starts it. Either returns nullptr after a warning when there is nothing
 * to launch.
 */
#include "Features/GameLevel/Services/LevelLauncher.h"

#include "Features/GameLevel/Services/LevelManagementService.h"
#include "engine/Platform/Log.h"

#include <string>

namespace Features::GameLevel::Services {

LevelManagementService* LevelLauncher::InstantiateAndStartBattle(Engine::IObjectResolver& resolver,
                                                                 Data::LevelSettings& levelSettings, int levelId,
                                                                 int locationId, Engine::Transform* parent) {
    if (!levelSettings.LevelPrefab()) {
        Engine::Log::Warning("LevelLauncher: the level '" + levelSettings.LevelName() + "' has no template");
        return nullptr;
    }
    LevelManagementService* level = resolver.Instantiate(levelSettings.LevelPrefab(), parent);
    // The level sits where its container is, whatever the template's own offset.
    level->transform().SetLocalPosition(Engine::Vector3::zero());
    // Comes after the placement, so whatever the start sets going finds the level already at its
    // container's origin.
    level->InitializeAndStartBattle(levelSettings, levelId, locationId);
    return level;
}

LevelManagementService* LevelLauncher::InstantiateAndStartBattle(Engine::IObjectResolver& resolver,
                                                                 const Data::GameSettings& gameSettings, int worldIndex,
                                                                 int levelIndex, Engine::Transform* parent) {
    Data::LevelSettings* levelSettings = gameSettings.GetLevelSettings(worldIndex, levelIndex).TryGet();
    if (!levelSettings) {
        Engine::Log::Warning("LevelLauncher: no level " + std::to_string(levelIndex) + " in world " +
                             std::to_string(worldIndex));
        return nullptr;
    }
    // The indexes change places here: world 2, level 5 goes on as levelId 5 and locationId 2.
    return InstantiateAndStartBattle(resolver, *levelSettings, levelIndex, worldIndex, parent);
}

} // namespace Features::GameLevel::Services
