#include "Features/ViewManagement/ViewManagementClasses.h"

#include "Features/UI/ViewManagement/Impl/ViewFactory.h"
#include "Features/UI/ViewManagement/Impl/ViewManagerService.h"
#include "Features/UI/ViewManagement/Impl/ViewsLibrary.h"
#include "Features/ViewManagement/Impl/ViewContainer.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features::ViewManagement {

void RegisterViewManagementClasses() {
    using namespace Features::UI::ViewManagement::Impl;
    Engine::ClassRegistry::Register<Impl::ViewContainer>("ViewContainer");
    Engine::ClassRegistry::Register<ViewsLibrary>("ViewsLibrary");
    Engine::ClassRegistry::Register<ViewFactory>("ViewFactory");
    Engine::ClassRegistry::Register<ViewManagerService>("ViewManagerService");
}

} // namespace Features::ViewManagement
