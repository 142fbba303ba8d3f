#pragma once
// Collider: the base of the 3D volumes that take part in contacts and queries.
//
// A collider is in the physics world while it is enabled and its object is active (it joins in
// OnEnable and leaves in OnDisable, so deactivation, disabling and destruction all take it out
// at once, without end messages). Its volume follows its transform: objects are moved by
// writing transform positions, and the world reads them back at each physics step and before
// each query.
#include <cstdint>

#include "engine/Math/Bounds.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Physics/ColliderPose.h"
#include "engine/Physics/ColliderShape.h"

namespace Engine {

class Rigidbody;

class Collider : public Behaviour {
public:
    /// Authored fields: "isTrigger".
    template <typename Fields>
    static void Describe(Fields& fields) {
        fields.Field("isTrigger", &Collider::_isTrigger);
    }

    /// A trigger reports contacts (OnTriggerEnter/Stay/Exit) instead of collisions.
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    /// The world axis-aligned box enclosing the volume after the transform's rotation and scale,
    /// read from the transform now (also while the collider is disabled).
    Bounds bounds() const;
    /// The volume in world space as it is now.
    ColliderShape worldShape() const;

    /// The Rigidbody on this object or the nearest parent that has one; nullptr when none.
    Rigidbody* attachedRigidbody() const;

    /// Order of creation among colliders: contacts and query results follow it.
    std::uint32_t creationOrder() const { return _creationOrder; }

    void OnEnable() final;
    void OnDisable() final;

    /// The volume for the given world pose of the transform.
    virtual ColliderShape ShapeAt(const ColliderPose& pose) const = 0;

protected:
    Collider();
    /// A size, centre or direction changed: the world rebuilds the volume before its next use.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    std::uint32_t _creationOrder = 0;
    std::int32_t _proxy = -1; // slot in the physics world while registered
    bool _isTrigger = false;
};

} // namespace Engine
