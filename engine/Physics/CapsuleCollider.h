#pragma once
#include "engine/Physics/Collider.h"

namespace Engine {

/// A capsule around `center` along a local axis (direction 0 = X, 1 = Y, 2 = Z). `height` is
/// the full length including the round ends; a height below twice the radius gives a sphere.
/// In the world, the radius scales with the larger of the two other axes' scale and the height
/// with the scale of its own axis.
class CapsuleCollider final : public Collider {
public:
    template <typename Fields>
    static void Describe(Fields& fields) {
        fields.template Inherit<Collider>()
            .Field("center", &CapsuleCollider::_center)
            .Field("radius", &CapsuleCollider::_radius)
            .Field("height", &CapsuleCollider::_height)
            .Field("direction", &CapsuleCollider::_direction);
    }

    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center);
    float radius() const { return _radius; }
    /// Negative values are taken as 0.
    void SetRadius(float radius);
    float height() const { return _height; }
    /// Negative values are taken as 0.
    void SetHeight(float height);
    int direction() const { return _direction; }
    /// Values outside 0..2 are refused with a warning.
    void SetDirection(int direction);

    ColliderShape ShapeAt(const ColliderPose& pose) const override;

private:
    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

} // namespace Engine
