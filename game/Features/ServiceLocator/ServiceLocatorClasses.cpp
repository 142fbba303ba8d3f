/*
 * Registers the scene service locator with the class registry under its string name, one time
 * however often it is called.
 */
#include "Features/ServiceLocator/ServiceLocatorClasses.h"

#include "Features/ServiceLocator/GameSceneServiceLocator.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features::ServiceLocator {

void RegisterServiceLocatorClasses() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    Engine::ClassRegistry::Register<GameSceneServiceLocator>("GameSceneServiceLocator");
}

} // namespace Features::ServiceLocator
