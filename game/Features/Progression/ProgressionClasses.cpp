/*
 * Hands the progression feature's two authored classes to the class registry, each under its own
 * string name, and does so once per process.
 */
#include "Features/Progression/ProgressionClasses.h"

#include "Features/Progression/Components/DefaultTutorialHand.h"
#include "Features/Progression/Data/ProgressionLibrary.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features::Progression {

void RegisterProgressionClasses() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Raised before the Register calls, so a nested call would already return.
    registered = true;
    Engine::ClassRegistry::Register<Components::DefaultTutorialHand>("DefaultTutorialHand");
    Engine::ClassRegistry::Register<Data::ProgressionLibrary>("ProgressionLibrary");
}

} // namespace Features::Progression
