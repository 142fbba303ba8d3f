#pragma once
// Collider2D: the base of the 2D areas in the X-Y plane (z is ignored). In the 2D world while
// enabled on an active object, with trigger messages of its own (ITriggerReceiver2D).
#include <cstdint>

#include "engine/Math/Bounds.h"
#include "engine/Math/Vector2.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Physics/ColliderPose.h"
#include "engine/Physics/ColliderShape2D.h"

namespace Engine {

class Collider2D : public Behaviour {
public:
    template <typename Fields>
    static void Describe(Fields& fields) {
        fields.Field("isTrigger", &Collider2D::_isTrigger).Field("offset", &Collider2D::_offset);
    }

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    /// Local offset of the area from the transform's origin.
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }

    /// The enclosing box in world space, flat in z at the transform's depth.
    Bounds bounds() const;
    ColliderShape2D worldShape() const;
    /// Whether the point lies in the area now.
    bool OverlapPoint(Vector2 point) const { return worldShape().Contains(point); }

    std::uint32_t creationOrder() const { return _creationOrder; }

    void OnEnable() final;
    void OnDisable() final;

    virtual ColliderShape2D ShapeAt(const ColliderPose& pose) const = 0;

protected:
    Collider2D();
    /// The world position of the offset, in the plane.
    Vector2 WorldCenter(const ColliderPose& pose) const;

private:
    friend class Physics2DWorld;
    std::uint32_t _creationOrder = 0;
    Vector2 _offset;
    bool _isTrigger = false;
    bool _inWorld = false;
};

} // namespace Engine
