#pragma once

namespace Features::ViewManagement {

/// Registers the view containers, the views library, the view factory and the view manager
/// with the class registry. Harmless to call twice.
void RegisterViewManagementClasses();

} // namespace Features::ViewManagement
