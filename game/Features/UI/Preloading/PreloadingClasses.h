#pragma once

namespace Features::UI::Preloading {

/// Registers the preloading view with the class registry. Harmless to call twice.
void RegisterPreloadingClasses();

} // namespace Features::UI::Preloading
