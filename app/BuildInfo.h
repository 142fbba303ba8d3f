#pragma once
// What this binary is: its version and how it was built (printed by --version).
#include <string>

namespace App {

/// The game's version, as the project declares it ("0.1.0").
const char* Version();

/// "velmorine 0.1.0" and a line of how it was built: build type, compiler, sanitizers.
std::string VersionText();

} // namespace App
