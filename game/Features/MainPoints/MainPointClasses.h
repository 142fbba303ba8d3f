#pragma once

namespace Features::MainPoints {

/// Makes the main point's authored components (and the text mask its label uses) known to the
/// content reader. Calling it again does nothing.
void RegisterMainPointClasses();

} // namespace Features::MainPoints
