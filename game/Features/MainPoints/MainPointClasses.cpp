/*
 * Registers the main point's component classes by name with the engine's class registry.
 */
#include "Features/MainPoints/MainPointClasses.h"

#include "Core/Services/Text/TextMask.h"
#include "Features/MainPoints/MainPoint.h"
#include "Features/MainPoints/MainPointUiComponent.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features::MainPoints {

void RegisterMainPointClasses() {
    // Content refers to classes by these strings, so changing one breaks content that still uses
    // the old name.
    Engine::ClassRegistry::Register<MainPoint>("MainPoint");
    Engine::ClassRegistry::Register<MainPointUiComponent>("MainPointUiComponent");
    Engine::ClassRegistry::Register<Core::Services::Text::TextMask>("TextMask");
}

} // namespace Features::MainPoints
