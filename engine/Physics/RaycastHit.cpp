/*
 * Reaches a hit's transform and body through its collider on each call, so the hit stores neither.
 */
#include "engine/Physics/RaycastHit.h"

#include "engine/Objects/Transform.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"

namespace Engine {

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
// An empty hit gives nullptr here too, without touching the collider.
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

} // namespace Engine
