#pragma once
#include "engine/Physics/Collider.h"

namespace Engine {

class GameObject;
class Rigidbody;
class Transform;

/// What a collision message tells its receiver: the other collider of the contact. Valid only
/// during the call.
class Collision {
public:
    explicit Collision(Collider& other) : _other(&other) {}

    /// The other collider.
    Collider& collider() const { return *_other; }
    GameObject& gameObject() const;
    Transform& transform() const;
    /// The other collider's attached body, or nullptr.
    Rigidbody* rigidbody() const;

private:
    Collider* _other;
};

} // namespace Engine
