#include "engine/Physics/Rigidbody.h"

#include "engine/Physics/PhysicsWorld.h"

namespace Engine {

// Which colliders belong to which body is looked up again after any of these.
void Rigidbody::Awake() { PhysicsWorld::NotifyBodiesChanged(); }
void Rigidbody::OnEnable() { PhysicsWorld::NotifyBodiesChanged(); }
void Rigidbody::OnDisable() { PhysicsWorld::NotifyBodiesChanged(); }
void Rigidbody::OnDestroy() { PhysicsWorld::NotifyBodiesChanged(); }

} // namespace Engine
