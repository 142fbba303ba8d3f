#pragma once
#include "engine/Physics/Collider.h"

namespace Engine {

/// A box of `size` around `center`, both in local space: it turns and scales with its
/// transform, so in the world it is an oriented box.
class BoxCollider final : public Collider {
public:
    template <typename Fields>
    static void Describe(Fields& fields) {
        fields.template Inherit<Collider>().Field("center", &BoxCollider::_center).Field("size", &BoxCollider::_size);
    }

    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center);
    /// Full edge lengths; negative components count by their absolute value.
    Vector3 size() const { return _size; }
    void SetSize(Vector3 size);

    ColliderShape ShapeAt(const ColliderPose& pose) const override;

private:
    Vector3 _center;
    Vector3 _size = Vector3::one();
};

} // namespace Engine
