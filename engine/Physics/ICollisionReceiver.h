#pragma once
namespace Engine {

class Collision;

/// Implemented by behaviours that want collision messages: contacts between two solid
/// (non-trigger) colliders of which at least one has an attached Rigidbody. Same timing and
/// rules as the trigger messages, stay messages included: they go only to receivers whose
/// WantsCollisionStay is true.
class ICollisionReceiver {
public:
    virtual ~ICollisionReceiver() = default;
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    virtual void OnCollisionStay(Collision& /*collision*/) {}
    /// True for a receiver that overrides OnCollisionStay.
    virtual bool WantsCollisionStay() const { return false; }
    virtual void OnCollisionExit(Collision& /*collision*/) {}
};

} // namespace Engine
