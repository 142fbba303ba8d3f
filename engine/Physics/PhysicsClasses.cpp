/*
 * Ties each physics component type to the name it is registered under in the ClassRegistry.
 */
#include "engine/Physics/PhysicsClasses.h"

#include "engine/Assets/ClassRegistry.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"

namespace Engine {

// Colliders of both worlds and the 3D body are listed here; each name is spelled exactly like its
// C++ class.
void RegisterPhysicsClasses() {
    ClassRegistry::Register<SphereCollider>("SphereCollider");
    ClassRegistry::Register<BoxCollider>("BoxCollider");
    ClassRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ClassRegistry::Register<Rigidbody>("Rigidbody");
    ClassRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ClassRegistry::Register<BoxCollider2D>("BoxCollider2D");
}

} // namespace Engine
