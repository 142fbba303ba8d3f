#pragma once
#include "engine/Objects/Behaviour.h"

namespace Features::Towers::Components::AttackComponents {

/// Marks the child transform from which a tower's projectiles and attack effects start.
class TowerBulletSpawnPoint final : public Engine::Behaviour {
  public:
    template <typename Fields> static void Describe(Fields&) {}
};

} // namespace Features::Towers::Components::AttackComponents
