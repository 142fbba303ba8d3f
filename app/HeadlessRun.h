#pragma once
#include "AppOptions.h"

namespace App {

/// Runs the game without a window until the frame, time or quit limit; prints the summary.
int RunHeadless(const AppOptions& options);

} // namespace App
