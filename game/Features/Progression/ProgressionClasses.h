#pragma once

namespace Features::Progression {

/// Makes the progression feature's authored classes known to the content reader. Calling it
/// again does nothing.
void RegisterProgressionClasses();

} // namespace Features::Progression
