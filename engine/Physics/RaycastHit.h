#pragma once
#include "engine/Math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

/// One hit of a ray or sphere cast. The collider pointer is valid for the current frame only.
struct RaycastHit {
    Collider* collider = nullptr;
    /// The contact point in world space.
    Vector3 point;
    /// The surface normal of the hit collider at the point.
    Vector3 normal;
    /// Distance travelled along the cast's direction to the hit.
    float distance = 0.0f;

    /// The hit collider's transform, or nullptr for an empty hit.
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

} // namespace Engine
