#pragma once
// Rigidbody: marks an object (and the colliders on it and below it) as a moving body.
//
// There is no dynamics here: bodies move only when their transforms are written. A body
// matters for contacts: two solid (non-trigger) colliders report collision messages only when
// at least one of them has an attached Rigidbody, kinematic or not, and colliders of the same
// body never touch each other. Which body a collider belongs to (this object or the nearest
// parent with a Rigidbody) is looked up when the collider joins the world and again whenever a
// Rigidbody is added, enabled, disabled or destroyed; re-parenting alone does not trigger it.
#include "engine/Math/Vector3.h"
#include "engine/Objects/Behaviour.h"

namespace Engine {

class Rigidbody final : public Behaviour {
public:
    template <typename Fields>
    static void Describe(Fields& fields) {
        fields.Field("isKinematic", &Rigidbody::_isKinematic).Field("useGravity", &Rigidbody::_useGravity);
    }

    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic) { _isKinematic = kinematic; }
    /// Kept as data; nothing falls.
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
    /// Kept as data for game code that reads it back; nothing integrates it.
    Vector3 velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity) { _velocity = velocity; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Vector3 _velocity;
    bool _isKinematic = false;
    bool _useGravity = false;
};

} // namespace Engine
