#pragma once

namespace Features::Bullets {

/// Names the projectile and attack-mode classes for content: the straight bullet, the
/// straight-bullet attack component and the spawn-point marker. Safe to call more than once.
void RegisterBulletClasses();

} // namespace Features::Bullets
