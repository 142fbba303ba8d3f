/*
 * Answers containment, overlap, distance and ray queries on an axis-aligned box, and grows it to
 * take in points or other boxes. The queries work on the min and max corners derived from centre
 * and extents, and growing converts the new corners back through SetMinMax.
 */
#include "engine/Math/Bounds.h"

namespace Engine {

bool Bounds::Contains(Vector3 point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    const Vector3 otherLo = other.min();
    const Vector3 otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
           hi.z >= otherLo.z;
}

void Bounds::Encapsulate(Vector3 point) {
    // The current box always takes part, so start from a box placed at the first point unless the
    // default box's own position should be included.
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min());
    Encapsulate(other.max());
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return Vector3::Max(min(), Vector3::Min(max(), point));
}

float Bounds::SqrDistance(Vector3 point) const {
    return (ClosestPoint(point) - point).sqrMagnitude();
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: intersect the ray's parameter interval with each axis' [min, max] slab.
    const Vector3 lo = min();
    const Vector3 hi = max();
    const Vector3 origin = ray.origin();
    const Vector3 dir = ray.direction();
    // Starting at 0 rejects boxes behind the origin. With x faces at 2 and 4, origin 0 and
    // direction -1, tFar becomes -2 and the test fails.
    float tNear = 0.0f;
    float tFar = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to the slab never crosses its faces, and dividing by zero could give NaN
        // for an origin on a face.
        if (dir[axis] == 0.0f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) {
                return false;
            }
            continue;
        }
        const float t1 = (lo[axis] - origin[axis]) / dir[axis];
        const float t2 = (hi[axis] - origin[axis]) / dir[axis];
        tNear = Mathf::Max(tNear, Mathf::Min(t1, t2));
        tFar = Mathf::Min(tFar, Mathf::Max(t1, t2));
        if (tNear > tFar) {
            return false;
        }
    }
    // Written only on a hit; a miss leaves the caller's value untouched.
    distance = tNear;
    return true;
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float ignored = 0.0f;
    return IntersectRay(ray, ignored);
}

} // namespace Engine
