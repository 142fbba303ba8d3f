/*
 * Places a 2D collider in the 2D physics world and derives its area from the transform on each
 * request. `_inWorld` guards removal, so only a registered collider is unregistered.
 */
#include "engine/Physics/Collider2D.h"

#include "engine/Objects/GameObject.h"
#include "engine/Physics/Physics2DWorld.h"
#include "engine/Runtime/Runtime.h"

namespace Engine {

namespace {
std::uint32_t NextCreationOrder() {
    static std::uint32_t next = 0;
    return ++next;
}
} // namespace

Collider2D::Collider2D() : _creationOrder(NextCreationOrder()) {}

ColliderShape2D Collider2D::worldShape() const {
    const Transform& t = transform();
    return ShapeAt(ColliderPose{t.position(), t.rotation(), t.lossyScale()});
}

Bounds Collider2D::bounds() const {
    const ColliderShape2D shape = worldShape();
    Bounds bounds;
    const float z = transform().position().z;
    // Both corners get the same z, so the box has no depth.
    bounds.SetMinMax(Vector3(shape.BoundsMin(), z), Vector3(shape.BoundsMax(), z));
    return bounds;
}

Vector2 Collider2D::WorldCenter(const ColliderPose& pose) const {
    // Scale applies before rotation: offset (1, 0) with scale 2, a quarter turn about z and
    // position (5, 5) gives (5, 7).
    return pose.TransformPoint(Vector3(_offset, 0.0f)).xy();
}

void Collider2D::OnEnable() { Runtime::Instance().System<Physics2DWorld>().Register(*this); }

void Collider2D::OnDisable() {
    if (_inWorld) {
        Runtime::Instance().System<Physics2DWorld>().Unregister(*this);
    }
}

} // namespace Engine
