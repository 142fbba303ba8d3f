/*
 * Makes four view management classes known to the engine's class registry, each under a string
 * equal to its C++ name. One free function performs the registrations in sequence, and nothing
 * here is registered until it is called.
 */
#include "Features/ViewManagement/ViewManagementClasses.h"

#include "Features/ViewManagement/Impl/ViewFactory.h"
#include "Features/ViewManagement/Impl/ViewManagerService.h"
#include "Features/ViewManagement/Impl/ViewsLibrary.h"
#include "Features/ViewManagement/Impl/ViewContainer.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features::ViewManagement {

void RegisterViewManagementClasses() {
    using namespace Features::ViewManagement::Impl;
    Engine::ClassRegistry::Register<Impl::ViewContainer>("ViewContainer");
    Engine::ClassRegistry::Register<ViewsLibrary>("ViewsLibrary");
    Engine::ClassRegistry::Register<ViewFactory>("ViewFactory");
    Engine::ClassRegistry::Register<ViewManagerService>("ViewManagerService");
}

} // namespace Features::ViewManagement
