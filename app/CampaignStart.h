#pragma once
// Saves the progress of a player who has just won every level before a given one, so that a
// run (a balance battle, a test) can begin at any level of the campaign as a player would reach
// it: the location points at the level, the items of the start lists and of every earlier win
// are unlocked (the last win's still to be announced by the unlock popup), and the tutorial
// and the dialogues of earlier levels are done.
#include <string>

namespace App {

/// `levelNumber` counts from 1 over all worlds in play order. Returns false (and saves
/// nothing) when the shipped settings have no such level.
[[nodiscard]] bool SaveProgressBeforeLevel(int levelNumber, std::string& error);

} // namespace App
