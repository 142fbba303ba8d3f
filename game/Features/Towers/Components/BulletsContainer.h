#pragma once
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Transform.h"

namespace Features::Towers::Components {

/// Marks the level's one parent of every projectile and particle the towers create.
class BulletsContainer final : public Engine::Behaviour {
  public:
    Engine::Transform& Container() const { return transform(); }
};

} // namespace Features::Towers::Components
