#pragma once
#include "engine/Math/Bounds.h"
#include "engine/Math/Vector3.h"

namespace Engine {

/// Axis-aligned box as min and max corners: the broad phase's working form of Bounds.
struct Aabb {
    Vector3 min;
    Vector3 max;

    /// Faces count as touching.
    constexpr bool Overlaps(const Aabb& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
    Bounds ToBounds() const {
        Bounds bounds;
        bounds.SetMinMax(min, max);
        return bounds;
    }
};

} // namespace Engine
