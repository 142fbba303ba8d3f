/*
 * Maps a class name to the preloading view, with no once-only flag, so each call registers it
 * again.
 */
#include "Features/UI/Preloading/PreloadingClasses.h"

#include "Features/UI/Preloading/Views/ApplicationPreloadingView.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features::UI::Preloading {

void RegisterPreloadingClasses() {
    Engine::ClassRegistry::Register<Views::ApplicationPreloadingView>("ApplicationPreloadingView");
}

} // namespace Features::UI::Preloading
