#pragma once

namespace Features::Towers {

/// Registers the tower classes that content names (the tower base and component, the finder,
/// the animations, the faces, the stats, the bullets container, the placements and their
/// spawner, the ingredients and their damagers, the scene-tap service). Safe to call more than
/// once.
void RegisterTowerClasses();

} // namespace Features::Towers
