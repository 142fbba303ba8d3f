/*
 * Answers overlap, distance and sweep questions for spheres, oriented boxes and capsules. Overlap
 * sorts the pair by kind; box against box uses separating axes, and the other pairs compare a
 * squared distance with a squared reach. Sweeps shrink the moving sphere to a point and grow the
 * target by its radius, so a ray is simply a sweep of radius zero. SphereCast rejects bad input
 * and starting contact first, because the ray helpers rely on an origin outside the volume. The
 * box arithmetic relies on unit-length, perpendicular box axes.
 */
#include "engine/Physics/ShapeQueries.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine::ShapeQueries {

namespace {

// Slack on the rotation terms of the box-box separating-axis test, so that nearly parallel
// edges (whose cross product is almost zero) never report a false separation.
constexpr float kAxisSlack = 1e-6f;
// Against a squared length this means a length of about 1e-6; RayBox and RayCapsule also compare
// it with a plain component and a plain length.
constexpr float kTiny = 1e-12f;

// An index other than 0 or 1 yields z, so callers keep i within 0..2.
float Axis(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Projects the offset from the center onto each box axis, which turns the oriented box into one
// aligned with the coordinate axes around the origin.
Vector3 ToBoxSpace(const ColliderShape& box, Vector3 point) {
    const Vector3 d = point - box.center;
    return {Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]), Vector3::Dot(d, box.axes[2])};
}

// Signed overshoot beyond [-half, half]: with half 2, a value of 5 gives 3, -5 gives -3 and 1
// gives 0.
float Excess(float value, float half) {
    if (value > half) {
        return value - half;
    }
    if (value < -half) {
        return value + half;
    }
    return 0.0f;
}

// The overshoots lie along perpendicular axes, so their squares add up. For half extents of 1,
// local point (4, 5, 0) overshoots by (3, 4, 0), giving 25.
float SqrDistancePointBox(const ColliderShape& box, Vector3 point) {
    const Vector3 local = ToBoxSpace(box, point);
    const Vector3 out{Excess(local.x, box.halfExtents.x), Excess(local.y, box.halfExtents.y),
                      Excess(local.z, box.halfExtents.z)};
    return out.sqrMagnitude();
}

Vector3 ClosestOnSegment(Vector3 point, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float length2 = ab.sqrMagnitude();
    // A segment this short is treated as the point a, which also avoids dividing by zero.
    if (length2 <= kTiny) {
        return a;
    }
    // Clamping pins projections beyond either end to that end: for a segment from x = 0 to x = 10,
    // a point at x = 13 gives 1.3, clamped to 1, hence b.
    const float t = Mathf::Clamp01(Vector3::Dot(point - a, ab) / length2);
    return a + ab * t;
}

float SqrDistancePointSegment(Vector3 point, Vector3 a, Vector3 b) {
    return (point - ClosestOnSegment(point, a, b)).sqrMagnitude();
}

// Closest points of two segments p1-q1 and p2-q2, from the minimum of the distance between
// their parametric points, clamped to both segments.
float SqrDistanceSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = d1.sqrMagnitude();
    const float e = d2.sqrMagnitude();
    const float f = Vector3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    // Both segments are points, and dividing by a or e would be meaningless.
    if (a <= kTiny && e <= kTiny) {
        return r.sqrMagnitude();
    }
    // Only the first segment is a point: s stays 0 and p1 is projected onto the second segment.
    if (a <= kTiny) {
        t = Mathf::Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        // Only the second segment is a point: t stays 0 and p2 is projected onto the first.
        if (e <= kTiny) {
            s = Mathf::Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denominator = a * e - b * b;
            // The denominator vanishes for parallel segments. There any s on the infinite lines is
            // equally good, so 0 is taken and the clamping below corrects it where the ends
            // matter.
            s = denominator > kTiny ? Mathf::Clamp01((b * f - c * e) / denominator) : 0.0f;
            t = (b * s + f) / e;
            // When the best t falls off the second segment, it is pinned to that end and s is
            // solved again for the end point. For p1-q1 from (0,0,0) to (4,0,0) and p2-q2 from
            // (1,3,0) to (1,1,0), t is 1.5, becomes 1, s is 0.25 and the squared distance is 1.
            if (t < 0.0f) {
                t = 0.0f;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).sqrMagnitude();
}

// The squared distance from a point moving along the segment to the box is convex in the
// segment parameter, so a golden-section search finds its minimum; 48 rounds narrow the
// parameter to about 1e-10 of the segment.
float SqrDistanceSegmentBox(const ColliderShape& box, Vector3 a, Vector3 b) {
    constexpr float kInverseGolden = 0.618033988f;
    auto at = [&](float t) { return SqrDistancePointBox(box, Vector3::LerpUnclamped(a, b, t)); };
    float low = 0.0f;
    float high = 1.0f;
    float x1 = high - (high - low) * kInverseGolden;
    float x2 = low + (high - low) * kInverseGolden;
    float f1 = at(x1);
    float f2 = at(x2);
    for (int round = 0; round < 48; ++round) {
        // The minimum lies in [low, x2]. The old x1 already sits at the golden position of the
        // smaller interval, so a round needs one new sample: from 0.382 and 0.618, high becomes
        // 0.618, x2 0.382 and x1 0.236.
        if (f1 <= f2) {
            high = x2;
            x2 = x1;
            f2 = f1;
            x1 = high - (high - low) * kInverseGolden;
            f1 = at(x1);
        } else {
            low = x1;
            x1 = x2;
            f1 = f2;
            x2 = low + (high - low) * kInverseGolden;
            f2 = at(x2);
        }
    }
    // The search only approaches the ends of the segment, so both are sampled directly for a
    // minimum that lies exactly there.
    return std::min({f1, f2, at(0.0f), at(1.0f)});
}

// Separating-axis test over the 15 candidate axes of two oriented boxes.
bool BoxesOverlap(const ColliderShape& a, const ColliderShape& b) {
    const float ha[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float hb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
    float r[3][3];
    float absR[3][3];
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            // Entry (i, j) is the cosine between axis i of a and axis j of b; it converts b's
            // extents and axes into a's frame.
            r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::fabs(r[i][j]) + kAxisSlack;
        }
    }
    const Vector3 d = b.center - a.center;
    const float t[3] = {Vector3::Dot(d, a.axes[0]), Vector3::Dot(d, a.axes[1]), Vector3::Dot(d, a.axes[2])};
    // Face normals of a: its own reach is ha[i], while rb is half the width of b's shadow on that
    // axis.
    for (int i = 0; i < 3; ++i) {
        const float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        // The strict comparison keeps touching boxes overlapping: two aligned boxes of half extent
        // 1 with centers 2 apart compare 2 with just over 2.
        if (std::fabs(t[i]) > ha[i] + rb) {
            return false;
        }
    }
    // Face normals of b: column j of r projects a's extents and the center offset onto b's axis j.
    for (int j = 0; j < 3; ++j) {
        const float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        const float distance = std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]);
        if (distance > ra + hb[j]) {
            return false;
        }
    }
    // Cross products of one edge direction from each box. These axes are not normalised, but the
    // distance and both radii carry the same scale, so the comparison holds. The modulo picks the
    // two other axes: i = 1 gives i1 = 2 and i2 = 0.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            const float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            const float distance = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (distance > ra + rb) {
                return false;
            }
        }
    }
    // Convex boxes with no separating axis among these candidates must intersect.
    return true;
}

// --- rays ----------------------------------------------------------------------------------
// Each helper assumes the origin lies outside its volume and gives the entry distance.

bool RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius, float& distance, Vector3& normal) {
    // Solves t² + 2bt + c = 0, whose leading coefficient is 1 only for a unit direction. From
    // (-5,0,0) along +x at a unit sphere on the origin, b is -5, c is 24, the discriminant 1 and
    // the distance 4.
    const Vector3 m = origin - center;
    const float b = Vector3::Dot(m, direction);
    const float c = m.sqrMagnitude() - radius * radius;
    // The origin is outside and the ray points away from the center, so both roots are negative.
    if (c > 0.0f && b > 0.0f) {
        return false;
    }
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) {
        return false;
    }
    // The smaller root is the entry; rounding near the surface may push it slightly below zero.
    distance = std::max(-b - std::sqrt(discriminant), 0.0f);
    normal = (origin + direction * distance - center).normalized();
    return true;
}

// Clips the ray against the three pairs of parallel faces, keeping the latest entry and the
// earliest exit. The extents are a separate parameter so that RayRoundedBox can pass grown ones
// with the same box.
bool RayBox(Vector3 origin, Vector3 direction, const ColliderShape& box, Vector3 half, float& distance,
            Vector3& normal) {
    const Vector3 o = ToBoxSpace(box, origin);
    const Vector3 d{Vector3::Dot(direction, box.axes[0]), Vector3::Dot(direction, box.axes[1]),
                    Vector3::Dot(direction, box.axes[2])};
    // Starting at 0 discards everything behind the origin: a box behind the ray gets a negative
    // exit and fails the enter > leave check.
    float enter = 0.0f;
    float leave = Mathf::Infinity;
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float oi = Axis(o, i);
        const float di = Axis(d, i);
        const float hi = Axis(half, i);
        // The ray runs parallel to these faces, so division is impossible; it either misses
        // outright or this axis sets no limit.
        if (std::fabs(di) < kTiny) {
            if (oi < -hi || oi > hi) {
                return false;
            }
            continue;
        }
        float t1 = (-hi - oi) / di;
        float t2 = (hi - oi) / di;
        float sign = -1.0f; // entering through the -axis face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        leave = std::min(leave, t2);
        if (enter > leave) {
            return false;
        }
    }
    if (enterAxis < 0) {
        return false; // the origin is inside
    }
    distance = enter;
    // The sign was found in box space; multiplying the world-space axis by it gives a world-space
    // normal.
    normal = box.axes[static_cast<std::size_t>(enterAxis)] * enterSign;
    return true;
}

// A capsule is the union of its two end spheres and the cylinder between them; the first
// entry into a union (from outside every part) is the nearest entry into any part.
bool RayCapsule(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, float radius, float& distance,
                Vector3& normal) {
    bool hit = false;
    float best = Mathf::Infinity;
    float t = 0.0f;
    Vector3 n;
    for (Vector3 end : {a, b}) {
        if (RaySphere(origin, direction, end, radius, t, n) && t < best) {
            best = t;
            normal = n;
            hit = true;
        }
    }
    const Vector3 axis = b - a;
    const float length = axis.magnitude();
    // When the ends coincide there is no axis direction, and the sphere tests above already cover
    // the shape.
    if (length > kTiny) {
        const Vector3 u = axis / length;
        const Vector3 oa = origin - a;
        // Removing the parts along the axis leaves a flat problem: a ray against a circle of the
        // capsule's radius.
        const Vector3 dPerp = direction - u * Vector3::Dot(direction, u);
        const Vector3 oPerp = oa - u * Vector3::Dot(oa, u);
        const float qa = dPerp.sqrMagnitude();
        const float qb = Vector3::Dot(oPerp, dPerp);
        const float qc = oPerp.sqrMagnitude() - radius * radius;
        const float discriminant = qb * qb - qa * qc;
        // A tiny qa means the ray runs along the axis, so it can enter only through an end sphere.
        if (qa > kTiny && discriminant >= 0.0f) {
            const float tc = (-qb - std::sqrt(discriminant)) / qa;
            const float along = Vector3::Dot(oa, u) + tc * Vector3::Dot(direction, u);
            // An entry beyond either end of the axis lies on the infinite cylinder but not on the
            // capsule; the end spheres handle that region.
            if (tc >= 0.0f && along >= 0.0f && along <= length && tc < best) {
                best = tc;
                normal = (origin + direction * tc - (a + u * along)).normalized();
                hit = true;
            }
        }
    }
    // Stays infinite on a miss, so callers look at the return value first.
    distance = best;
    return hit;
}

// The sphere-swept box is the union of the box grown along each single axis and a capsule
// around each of its 12 edges.
bool RayRoundedBox(Vector3 origin, Vector3 direction, const ColliderShape& box, float radius, float& distance,
                   Vector3& normal) {
    bool hit = false;
    float best = Mathf::Infinity;
    float t = 0.0f;
    Vector3 n;
    const Vector3 h = box.halfExtents;
    // These three boxes supply the flat faces, each moved outward by the radius.
    for (int i = 0; i < 3; ++i) {
        const Vector3 grown{h.x + (i == 0 ? radius : 0.0f), h.y + (i == 1 ? radius : 0.0f),
                            h.z + (i == 2 ? radius : 0.0f)};
        if (RayBox(origin, direction, box, grown, t, n) && t < best) {
            best = t;
            normal = n;
            hit = true;
        }
    }
    const float hs[3] = {h.x, h.y, h.z};
    // For each axis k, the four sign pairs pick the edges parallel to it. The capsules' end
    // spheres round off the corners too.
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t i = (k + 1) % 3;
        const std::size_t j = (k + 2) % 3;
        const Vector3 along = box.axes[k] * hs[k];
        for (float si : {-1.0f, 1.0f}) {
            for (float sj : {-1.0f, 1.0f}) {
                const Vector3 mid = box.center + box.axes[i] * (hs[i] * si) + box.axes[j] * (hs[j] * sj);
                if (RayCapsule(origin, direction, mid - along, mid + along, radius, t, n) && t < best) {
                    best = t;
                    normal = n;
                    hit = true;
                }
            }
        }
    }
    distance = best;
    return hit;
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

// The radius comes off before squaring: a point 5 from the center of a sphere of radius 2 gives 3²
// = 9, not 25 - 4. Clamping at 0 covers points inside.
float SqrDistance(const ColliderShape& shape, Vector3 point) {
    switch (shape.kind) {
    case ShapeKind::Sphere: {
        const float d = std::max((point - shape.center).magnitude() - shape.radius, 0.0f);
        return d * d;
    }
    case ShapeKind::Box:
        return SqrDistancePointBox(shape, point);
    case ShapeKind::Capsule: {
        const float d =
            std::max(std::sqrt(SqrDistancePointSegment(point, shape.segmentStart, shape.segmentEnd)) - shape.radius,
                     0.0f);
        return d * d;
    }
    }
    // Reached for a kind the switch does not name; infinity keeps it out of reach.
    return Mathf::Infinity;
}

bool Overlap(const ColliderShape& first, const ColliderShape& second) {
    // The cases below hold only while ShapeKind orders Sphere before Box before Capsule. Swapping
    // the arguments does not change the answer, so one order per pair is enough.
    const bool ordered = first.kind <= second.kind;
    const ColliderShape& a = ordered ? first : second;
    const ColliderShape& b = ordered ? second : first;
    switch (a.kind) {
    case ShapeKind::Sphere: {
        switch (b.kind) {
        case ShapeKind::Sphere: {
            const float reach = a.radius + b.radius;
            return (a.center - b.center).sqrMagnitude() <= reach * reach;
        }
        case ShapeKind::Box:
            return SqrDistancePointBox(b, a.center) <= a.radius * a.radius;
        case ShapeKind::Capsule: {
            const float reach = a.radius + b.radius;
            return SqrDistancePointSegment(a.center, b.segmentStart, b.segmentEnd) <= reach * reach;
        }
        }
        return false;
    }
    case ShapeKind::Box:
        if (b.kind == ShapeKind::Box) {
            return BoxesOverlap(a, b);
        }
        // After the ordering, a capsule is the only other partner left for a box.
        return SqrDistanceSegmentBox(a, b.segmentStart, b.segmentEnd) <= b.radius * b.radius;
    case ShapeKind::Capsule: {
        const float reach = a.radius + b.radius;
        return SqrDistanceSegmentSegment(a.segmentStart, a.segmentEnd, b.segmentStart, b.segmentEnd) <= reach * reach;
    }
    }
    return false;
}

// With radius 0, an origin lying exactly on the surface counts as starting contact and gives no
// hit.
bool Raycast(const ColliderShape& shape, Vector3 origin, Vector3 direction, float maxDistance, float& distance,
             Vector3& normal) {
    return SphereCast(shape, origin, 0.0f, direction, maxDistance, distance, normal);
}

bool SphereCast(const ColliderShape& shape, Vector3 origin, float radius, Vector3 direction, float maxDistance,
                float& distance, Vector3& normal) {
    // The negated comparisons also refuse NaN, while an infinite maxDistance passes. The direction
    // is checked for being too short but is not normalised, so distances are in world units only
    // for unit vectors.
    if (!(maxDistance >= 0.0f) || !Finite(origin) || direction.sqrMagnitude() < 0.5f || !(radius >= 0.0f)) {
        return false;
    }
    if (SqrDistance(shape, origin) <= radius * radius) {
        return false; // already touching at the start
    }
    float t = 0.0f;
    Vector3 n;
    bool hit = false;
    switch (shape.kind) {
    case ShapeKind::Sphere:
        hit = RaySphere(origin, direction, shape.center, shape.radius + radius, t, n);
        break;
    case ShapeKind::Box:
        // Without a radius the plain box is exact, and the twelve edge capsules are avoided.
        hit = radius > 0.0f ? RayRoundedBox(origin, direction, shape, radius, t, n)
                            : RayBox(origin, direction, shape, shape.halfExtents, t, n);
        break;
    case ShapeKind::Capsule:
        hit = RayCapsule(origin, direction, shape.segmentStart, shape.segmentEnd, shape.radius + radius, t, n);
        break;
    }
    // A miss returns before the outputs are written, so the caller's distance and normal keep
    // their values.
    if (!hit || t > maxDistance) {
        return false;
    }
    distance = t;
    normal = n;
    return true;
}

} // namespace Engine::ShapeQueries
