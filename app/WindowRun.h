#pragma once
#include "AppOptions.h"

namespace App {

/// Runs the game in a window until it is closed or the frame, time or quit limit is reached;
/// saves the screenshot and prints the summary. Without a display it says so and plays the
/// headless run with autoplay instead.
int RunWindow(const AppOptions& options);

} // namespace App
