#pragma once
#include "engine/Physics/Collider2D.h"

namespace Engine {

/// A rectangle of `size` around the offset, turned with the transform's rotation in the plane.
class BoxCollider2D final : public Collider2D {
public:
    template <typename Fields>
    static void Describe(Fields& fields) {
        fields.template Inherit<Collider2D>().Field("size", &BoxCollider2D::_size);
    }

    /// Full edge lengths; negative components count by their absolute value.
    Vector2 size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

    ColliderShape2D ShapeAt(const ColliderPose& pose) const override;

private:
    Vector2 _size = Vector2::one();
};

} // namespace Engine
