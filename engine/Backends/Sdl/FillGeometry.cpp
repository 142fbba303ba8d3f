/*
 * Works out which part of the unit square a fill leaves visible and cuts triangles down to it.
 * Regions turns a fill setting into convex pieces: a box for straight fills, one or two wedges for
 * radial ones. Clip then passes every triangle through ClipPolygon once per region and splits what
 * remains into triangles again. Both halves depend on the regions being convex and
 * counter-clockwise, because the sign from Side decides what counts as inside. Nothing is stored
 * between calls.
 */
#include "engine/Backends/Sdl/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine::Sdl {

namespace {

using Region = FillGeometry::Region;

// Corners run counter-clockwise with v up, the order ClipPolygon needs.
Region Box(float u0, float v0, float u1, float v1) {
    return {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
}

// A wedge from `lowDegrees` to `highDegrees` (counter-clockwise, at most 180 apart) reaching
// well past the unit square from any centre inside it.
Region Wedge(Vector2 centre, float lowDegrees, float highDegrees) {
    // No point of the unit square is more than about 1.42 from a centre inside it. The straight
    // edge between two arc points 45 degrees apart passes at 3 * cos(22.5) = 2.77, so the outer
    // edges never cut the square.
    constexpr float kReach = 3.0f;
    constexpr float kStepDegrees = 45.0f;
    Region wedge{centre};
    // At least one step, so even a tiny sweep has three points. A sweep of 100 degrees takes 3
    // steps of 33.3 degrees.
    const int steps = std::max(1, static_cast<int>(std::ceil((highDegrees - lowDegrees) / kStepDegrees)));
    for (int i = 0; i <= steps; ++i) {
        const float degrees =
            lowDegrees + (highDegrees - lowDegrees) * static_cast<float>(i) / static_cast<float>(steps);
        const float radians = degrees * Mathf::Deg2Rad;
        wedge.push_back(centre + Vector2(std::cos(radians), std::sin(radians)) * kReach);
    }
    return wedge;
}

// A sweep over `sweepDegrees` of a span that starts, counter-clockwise, at spanStart.
std::vector<Region> Sweep(Vector2 centre, float spanStart, float spanDegrees, float amount, bool clockwise) {
    const float sweep = spanDegrees * amount;
    // A clockwise sweep grows from the high end of the span. For a span of 0 to 90 and an amount
    // of 0.25 it covers 67.5 to 90, a counter-clockwise one 0 to 22.5.
    const float low = clockwise ? spanStart + spanDegrees - sweep : spanStart;
    const float high = low + sweep;
    if (sweep <= 180.0f) {
        return {Wedge(centre, low, high)};
    }
    // A single wedge wider than 180 degrees would be concave, which ClipPolygon cannot cut to, so
    // 270 becomes two wedges of 135 that share an edge.
    const float middle = 0.5f * (low + high);
    return {Wedge(centre, low, middle), Wedge(centre, middle, high)};
}

// Cross product of a-b and a-p: positive when p is left of the line from a to b, which is the
// inner side of a counter-clockwise region, and zero on the line.
float Side(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Sutherland-Hodgman: the polygon cut to a convex counter-clockwise region.
std::vector<Vector2> ClipPolygon(std::vector<Vector2> polygon, const Region& region) {
    for (std::size_t e = 0; e < region.size() && !polygon.empty(); ++e) {
        const Vector2 a = region[e];
        const Vector2 b = region[(e + 1) % region.size()];
        std::vector<Vector2> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vector2 p = polygon[i];
            const Vector2 q = polygon[(i + 1) % polygon.size()];
            const float sp = Side(a, b, p);
            const float sq = Side(a, b, q);
            if (sp >= 0.0f) {
                kept.push_back(p);
            }
            // The edge p-q crosses the line. One side value is negative and the other is not, so
            // the divisor cannot be zero. With sp = 1 and sq = -3 the new point lies a quarter of
            // the way from p to q.
            if ((sp >= 0.0f) != (sq >= 0.0f)) {
                kept.push_back(p + (q - p) * (sp / (sp - sq)));
            }
        }
        polygon = std::move(kept);
    }
    return polygon;
}

} // namespace

std::vector<Region> FillGeometry::Regions(const FillSpec& fill) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0.0f) {
        return {};
    }
    // A full fill is the whole square whatever the method, origin or direction.
    if (amount >= 1.0f) {
        return {Box(0.0f, 0.0f, 1.0f, 1.0f)};
    }
    // Radial origins 0..3: bottom, left, top, right (corners bottom-left, top-left, top-right,
    // bottom-right for the quarter fill); the span of each starts counter-clockwise here.
    const int origin = ((fill.origin % 4) + 4) % 4;
    // Indexed by the wrapped origin, so -1 reads entry 3. The same starts serve quarter and half
    // fills: from the left edge, -90 to 90 opens to the right; from the top-left corner, -90 to 0
    // opens down and right.
    const float spanStarts[4]{0.0f, -90.0f, 180.0f, 90.0f};
    switch (fill.method) {
    case FillMethod::Horizontal:
        // Straight fills test the unwrapped origin: 1 means the far edge and any other value the
        // near one. An amount of 0.3 from the far edge keeps u from 0.7 to 1.
        return {fill.origin == 1 ? Box(1.0f - amount, 0.0f, 1.0f, 1.0f) : Box(0.0f, 0.0f, amount, 1.0f)};
    case FillMethod::Vertical:
        return {fill.origin == 1 ? Box(0.0f, 1.0f - amount, 1.0f, 1.0f) : Box(0.0f, 0.0f, 1.0f, amount)};
    case FillMethod::Radial90: {
        const Vector2 corners[4]{{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
        return Sweep(corners[origin], spanStarts[origin], 90.0f, amount, fill.clockwise);
    }
    case FillMethod::Radial180: {
        const Vector2 edges[4]{{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
        return Sweep(edges[origin], spanStarts[origin], 180.0f, amount, fill.clockwise);
    }
    case FillMethod::Radial360: {
        // The sweep begins pointing at the origin's edge.
        const float towardsOrigin[4]{-90.0f, 180.0f, 90.0f, 0.0f};
        // Sweep takes a clockwise fill from the high end of its span, so the span is moved back a
        // turn to end at the origin. From the bottom it is -450 to -90, and a quarter fill covers
        // -180 to -90, the lower left.
        const float start = fill.clockwise ? towardsOrigin[origin] - 360.0f : towardsOrigin[origin];
        return Sweep({0.5f, 0.5f}, start, 360.0f, amount, fill.clockwise);
    }
    }
    return {};
}

std::vector<UnitTriangle> FillGeometry::Clip(const std::vector<UnitTriangle>& triangles,
                                             const std::vector<Region>& regions) {
    std::vector<UnitTriangle> clipped;
    for (const UnitTriangle& triangle : triangles) {
        for (const Region& region : regions) {
            const auto polygon = ClipPolygon({triangle.points[0], triangle.points[1], triangle.points[2]}, region);
            // A triangle cut to a convex region stays convex, so a fan from its first point covers
            // it: five points give three triangles, fewer than three give none. Regions that
            // overlapped would emit the shared area twice.
            for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
                clipped.push_back({{polygon[0], polygon[i], polygon[i + 1]}});
            }
        }
    }
    return clipped;
}

} // namespace Engine::Sdl
