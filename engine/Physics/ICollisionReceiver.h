#pragma once
namespace Engine {

class Collision;

/// Implemented by behaviours that want collision messages: contacts between two solid
/// (non-trigger) colliders of which at least one has an attached Rigidbody. Same timing and
/// rules as the trigger messages.
class ICollisionReceiver {
public:
    virtual ~ICollisionReceiver() = default;
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    virtual void OnCollisionStay(Collision& /*collision*/) {}
    virtual void OnCollisionExit(Collision& /*collision*/) {}
};

} // namespace Engine
