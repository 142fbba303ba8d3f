#pragma once

namespace Features::GameLevel {

/// Makes the battle flow's authored classes (settings, level services) known to the content
/// reader. Calling it again does nothing.
void RegisterGameLevelClasses();

} // namespace Features::GameLevel
