#pragma once
// The game's physics layers and which of them touch.
//
// Range triggers (the towers' attack range, the bots' attack and anger ranges) sit on their own
// layer, which does not touch itself: a range listens only for battle objects, never for another
// range, and in a crowded battle range-against-range pairs were most of the contacts of a step.
namespace Features::Initialization {

inline constexpr int RangesLayer = 8;
inline constexpr const char* RangesLayerName = "Ranges";

/// Names the game's layers and sets which pairs of them collide; once per run, at start-up.
void ApplyPhysicsLayers();

} // namespace Features::Initialization
