#pragma once
#include "engine/Physics/Collider.h"

namespace Engine {

/// A sphere around `center` (local space). Its world radius is radius times the largest
/// absolute axis of the transform's scale.
class SphereCollider final : public Collider {
public:
    template <typename Fields>
    static void Describe(Fields& fields) {
        fields.template Inherit<Collider>().Field("center", &SphereCollider::_center).Field("radius", &SphereCollider::_radius);
    }

    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center);
    float radius() const { return _radius; }
    /// Negative radii are taken as 0.
    void SetRadius(float radius);

    ColliderShape ShapeAt(const ColliderPose& pose) const override;

private:
    Vector3 _center;
    float _radius = 0.5f;
};

} // namespace Engine
