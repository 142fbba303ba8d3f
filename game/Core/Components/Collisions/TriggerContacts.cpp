/*
 * Decides whether two colliders are in trigger contact, in 3D and in 2D. A shared template checks
 * the state of the pair, then each overload adds the layer rule and shape test of its own physics
 * world.
 */
#include "Core/Components/Collisions/TriggerContacts.h"

#include "engine/Objects/GameObject.h"
#include "engine/Physics/ColliderShape2D.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Physics/ShapeQueries.h"

namespace Core::Components::Collisions {

namespace {

// Comparing the addresses of the game objects rules out two colliders of one object.
template <typename TCollider> bool CanTouch(const TCollider& a, const TCollider& b) {
    return a.isActiveAndEnabled() && b.isActiveAndEnabled() && (a.isTrigger() || b.isTrigger()) &&
           &a.gameObject() != &b.gameObject();
}

} // namespace

// The shape test comes last, so world shapes are fetched only for pairs that passed the other
// checks.
bool InTriggerContact(const Engine::Collider& a, const Engine::Collider& b) {
    return CanTouch(a, b) &&
           !Engine::Physics::GetIgnoreLayerCollision(a.gameObject().layer(), b.gameObject().layer()) &&
           Engine::ShapeQueries::Overlap(a.worldShape(), b.worldShape());
}

bool InTriggerContact(const Engine::Collider2D& a, const Engine::Collider2D& b) {
    return CanTouch(a, b) &&
           !Engine::Physics2D::GetIgnoreLayerCollision(a.gameObject().layer(), b.gameObject().layer()) &&
           Engine::ColliderShape2D::Overlap(a.worldShape(), b.worldShape());
}

} // namespace Core::Components::Collisions
