#pragma once

namespace Features::ServiceLocator {

/// Makes the game-scene service locator known to the content reader (scenes place it).
/// Calling it again does nothing.
void RegisterServiceLocatorClasses();

} // namespace Features::ServiceLocator
