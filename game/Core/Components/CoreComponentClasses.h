#pragma once

namespace Core::Components {

/// Registers the core components that content places (animator wrapper, collision relays)
/// with the class registry. Safe to call more than once.
void RegisterCoreComponentClasses();

} // namespace Core::Components
