#pragma once
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

namespace Engine {

/// A transform's world position, rotation and scale, as a collider's shape is built from them.
struct ColliderPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();

    /// Local point to world: scale, then rotate, then translate (no skew).
    Vector3 TransformPoint(Vector3 local) const { return position + rotation * Vector3::Scale(scale, local); }
    /// Exact (bitwise-value) equality: any change at all means the shape must be rebuilt.
    bool SameAs(const ColliderPose& other) const {
        return position.x == other.position.x && position.y == other.position.y && position.z == other.position.z &&
               rotation.x == other.rotation.x && rotation.y == other.rotation.y && rotation.z == other.rotation.z &&
               rotation.w == other.rotation.w && scale.x == other.scale.x && scale.y == other.scale.y &&
               scale.z == other.scale.z;
    }
};

} // namespace Engine
