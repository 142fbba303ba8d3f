#pragma once

namespace Features {

/// Makes the game's authored classes known to the content reader. Called once at start-up
/// (and by tests) before any content loads; calling it again does nothing.
void RegisterGameClasses();

} // namespace Features
