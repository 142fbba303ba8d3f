#pragma once
namespace Engine {

class Collider2D;

/// Implemented by behaviours that want 2D trigger messages; same rules as ITriggerReceiver.
class ITriggerReceiver2D {
public:
    virtual ~ITriggerReceiver2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

} // namespace Engine
