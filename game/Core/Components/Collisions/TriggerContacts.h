#pragma once
// Whether two colliders would be in a trigger contact now, by the physics worlds' own rule:
// both in the world (enabled on active objects), at least one a trigger, layers that collide,
// and volumes that overlap (touching counts). Read from the transforms as they are now.
#include "engine/Physics/Collider.h"
#include "engine/Physics/Collider2D.h"

namespace Core::Components::Collisions {

bool InTriggerContact(const Engine::Collider& a, const Engine::Collider& b);
bool InTriggerContact(const Engine::Collider2D& a, const Engine::Collider2D& b);

} // namespace Core::Components::Collisions
