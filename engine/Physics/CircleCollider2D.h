#pragma once
#include "engine/Physics/Collider2D.h"

namespace Engine {

/// A circle around the offset; its world radius is radius times the larger of |scale.x| and
/// |scale.y|.
class CircleCollider2D final : public Collider2D {
public:
    template <typename Fields>
    static void Describe(Fields& fields) {
        fields.template Inherit<Collider2D>().Field("radius", &CircleCollider2D::_radius);
    }

    float radius() const { return _radius; }
    /// Negative radii are taken as 0.
    void SetRadius(float radius) { _radius = radius < 0.0f ? 0.0f : radius; }

    ColliderShape2D ShapeAt(const ColliderPose& pose) const override;

private:
    float _radius = 0.5f;
};

} // namespace Engine
