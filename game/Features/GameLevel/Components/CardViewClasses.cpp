/*
 * Registers the concrete card views and the star level widget under their class names, after the
 * engine and progression classes, and does so once per run.
 */
#include "Features/GameLevel/Components/CardViewClasses.h"

#include "Features/GameLevel/Components/CardLevelComponents/StarsCardLevelComponent.h"
#include "Features/GameLevel/Components/DefaultInGameCardViewComponent.h"
#include "Features/GameLevel/Components/NewTowerInGameCardViewComponent.h"
#include "Features/Progression/ProgressionClasses.h"
#include "engine/Assets/ClassRegistry.h"
#include "engine/Assets/EngineClasses.h"

namespace Features::GameLevel::Components {

void RegisterCardViewClasses() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the work starts, so a call that came back here during the registrations below
    // would return at once instead of registering twice.
    registered = true;
    Engine::RegisterEngineClasses();
    Progression::RegisterProgressionClasses();
    // The abstract bases are not registered; their fields come in through each subclass's
    // Describe.
    Engine::ClassRegistry::Register<DefaultInGameCardViewComponent>("DefaultInGameCardViewComponent");
    Engine::ClassRegistry::Register<NewTowerInGameCardViewComponent>("NewTowerInGameCardViewComponent");
    Engine::ClassRegistry::Register<CardLevelComponents::StarsCardLevelComponent>("StarsCardLevelComponent");
}

} // namespace Features::GameLevel::Components
