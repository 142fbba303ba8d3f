/*
 * Registers the continuous area effect component in the engine's class registry under the string
 * name given here.
 */
#include "Features/AreaEffects/AreaEffectClasses.h"

#include "Features/AreaEffects/Components/ContinuousAreaEffectComponent.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features::AreaEffects {

void RegisterAreaEffectClasses() {
    Engine::ClassRegistry::Register<Components::ContinuousAreaEffectComponent>("ContinuousAreaEffectComponent");
}

} // namespace Features::AreaEffects
