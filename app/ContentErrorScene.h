#pragma once
// What the window shows instead of the game when its content is broken: the error, in plain
// text on a dark screen.
#include <string>

namespace App {

/// Builds the message in the active scene.
void BuildContentErrorScene(const std::string& error);

} // namespace App
