#include "Features/GameLevel/GameLevelClasses.h"

#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/GameLevel/Data/LevelSettings.h"
#include "Features/GameLevel/Services/LevelManagementService.h"
#include "Features/GameLevel/Services/SpawnBotsService.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features::GameLevel {

void RegisterGameLevelClasses() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    Engine::ClassRegistry::Register<Data::GameSettings>("GameSettings");
    Engine::ClassRegistry::Register<Data::LevelSettings>("LevelSettings");
    Engine::ClassRegistry::Register<Services::LevelManagementService>("LevelManagementService");
    Engine::ClassRegistry::Register<Services::SpawnBotsService>("SpawnBotsService");
}

} // namespace Features::GameLevel
