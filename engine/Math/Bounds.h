#pragma once

#include "engine/Math/Ray.h"
#include "engine/Math/Vector3.h"

namespace Engine {

/// Axis-aligned box stored as centre and extents (half the size). Contains and Intersects
/// count the faces as inside.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    /// Note: size is the full edge lengths, not the extents.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetSize(Vector3 size) { extents = size * 0.5f; }
    constexpr void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    /// Grows the box just enough to include point.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// Grows the size by amount along every axis (extents by half of it).
    void Expand(float amount) { extents += Vector3::one() * (amount * 0.5f); }
    /// The point of the box nearest to point; point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// Squared distance from point to the box; 0 inside.
    float SqrDistance(Vector3 point) const;
    /// Whether the ray hits the box; distance is to the entry point along the ray, or 0 when
    /// the origin is inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const;

    /// Approximate, like the vectors.
    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

} // namespace Engine
