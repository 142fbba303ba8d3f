/*
 * Ties a 3D collider to the physics world. Enabling registers it and disabling removes it, while
 * shape edits are passed on only as long as `_proxy` holds a slot. Volumes are computed from the
 * transform on request, not stored here.
 */
#include "engine/Physics/Collider.h"

#include "engine/Objects/GameObject.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Runtime/Runtime.h"

namespace Engine {

namespace {
std::uint32_t NextCreationOrder() {
    static std::uint32_t next = 0;
    // Orders start at 1 and grow with each constructed collider.
    return ++next;
}
} // namespace

Collider::Collider() : _creationOrder(NextCreationOrder()) {}

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) {
        return;
    }
    _isTrigger = isTrigger;
    ShapeChanged();
}

ColliderShape Collider::worldShape() const {
    const Transform& t = transform();
    return ShapeAt(ColliderPose{t.position(), t.rotation(), t.lossyScale()});
}

Bounds Collider::bounds() const { return worldShape().Bounds().ToBounds(); }

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(true); }

void Collider::OnEnable() { Runtime::Instance().System<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
    // A `_proxy` of -1 means the world holds no slot, so there is nothing to unregister.
    if (_proxy >= 0) {
        Runtime::Instance().System<PhysicsWorld>().Unregister(*this);
    }
}

void Collider::ShapeChanged() {
    if (_proxy >= 0) {
        Runtime::Instance().System<PhysicsWorld>().MarkShapeChanged(*this);
    }
}

} // namespace Engine
