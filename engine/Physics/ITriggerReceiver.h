#pragma once
namespace Engine {

class Collider;

/// Implemented by behaviours that want trigger messages. Every behaviour implementing it on
/// the object of a collider in a trigger contact is called, enabled or not, after the physics
/// step that found the change. Override only what is needed. Stay messages come at every step
/// for every contact, so they go only to receivers that ask for them with WantsTriggerStay.
class ITriggerReceiver {
public:
    virtual ~ITriggerReceiver() = default;
    /// The first step at which `other` overlaps this object's collider.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Every later step while they still overlap; only when WantsTriggerStay says so.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// True for a receiver that overrides OnTriggerStay; read once per object and kept while
    /// its components stay the same.
    virtual bool WantsTriggerStay() const { return false; }
    /// The first step at which they no longer overlap (not when either leaves the world by
    /// being disabled, deactivated or destroyed).
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

} // namespace Engine
