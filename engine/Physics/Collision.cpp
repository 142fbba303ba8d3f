/*
 * Answers a receiver's questions by asking the other collider at each call, so nothing is cached
 * here.
 */
#include "engine/Physics/Collision.h"

#include "engine/Objects/GameObject.h"
#include "engine/Physics/Rigidbody.h"

namespace Engine {

GameObject& Collision::gameObject() const { return _other->gameObject(); }
Transform& Collision::transform() const { return _other->transform(); }
Rigidbody* Collision::rigidbody() const { return _other->attachedRigidbody(); }

} // namespace Engine
