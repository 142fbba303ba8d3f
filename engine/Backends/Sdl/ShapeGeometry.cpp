/*
 * Builds the triangles of the drawn shapes inside the unit square, to be stretched over a quad
 * afterwards. Triangles picks the shape: most outlines are lists of points that Fan joins to the
 * centre, while Ring, which has a hole, is built as a band. The quad's pixel size affects the
 * number of curve segments and the corner size of a rounded rectangle. Outlines do not repeat
 * their first point; Fan and Ring close them by wrapping the index.
 */
#include "engine/Backends/Sdl/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine::Sdl {

namespace {

// One segment for every two pixels of radius on top of 12: a radius of 20 gives 22, and from 168
// on the count stays at 96.
int SegmentsFor(float radiusPixels) {
    return std::clamp(static_cast<int>(radiusPixels * 0.5f) + 12, 12, 96);
}

// Points of an ellipse centred in the unit square, counter-clockwise from the right.
std::vector<Vector2> Ellipse(float radius, int segments) {
    std::vector<Vector2> points;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({0.5f + radius * std::cos(angle), 0.5f + radius * std::sin(angle)});
    }
    return points;
}

// Corners lie on the circle that touches the square's sides. Four corners from 0 degrees fall at
// the right, top, left and bottom, which makes the diamond.
std::vector<Vector2> RegularPolygon(int corners, float startDegrees) {
    std::vector<Vector2> points;
    for (int i = 0; i < corners; ++i) {
        const float angle =
            (startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(corners)) * Mathf::Deg2Rad;
        points.push_back({0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
    }
    return points;
}

std::vector<Vector2> Star() {
    constexpr int kPoints = 5;
    constexpr float kInner = 0.2f;
    std::vector<Vector2> points;
    for (int i = 0; i < 2 * kPoints; ++i) {
        // Even corners are tips and odd ones notches. The ten corners are 180 / 5 = 36 degrees
        // apart, starting with a tip at the top.
        const float radius = i % 2 == 0 ? 0.5f : kInner;
        const float angle = (90.0f + 180.0f * static_cast<float>(i) / kPoints) * Mathf::Deg2Rad;
        points.push_back({0.5f + radius * std::cos(angle), 0.5f + radius * std::sin(angle)});
    }
    return points;
}

// Corner arcs of a quarter of the shorter side, kept round in pixels however the quad stretches.
std::vector<Vector2> RoundedRectangle(Vector2 quadPixels) {
    const float radiusPixels = 0.25f * std::min(quadPixels.x, quadPixels.y);
    // The radius is divided by each side separately so that stretching restores a circle: a quad
    // of 200 x 100 has a radius of 25, so ru is 0.125 and rv is 0.25. A side of zero gives 0
    // instead of a division by zero.
    const float ru = quadPixels.x > 0.0f ? radiusPixels / quadPixels.x : 0.0f;
    const float rv = quadPixels.y > 0.0f ? radiusPixels / quadPixels.y : 0.0f;
    // Ordered bottom-right, top-right, top-left, bottom-left to match the arcs below, which start
    // at -90, 0, 90 and 180 degrees. Changing one order without the other would twist the outline.
    const Vector2 centres[4]{{1.0f - ru, rv}, {1.0f - ru, 1.0f - rv}, {ru, 1.0f - rv}, {ru, rv}};
    constexpr int kArcSteps = 6;
    std::vector<Vector2> points;
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of the arc are included, so a corner has 7 points and the outline 28. The
        // straight sides arise between one arc's end and the next one's start.
        for (int step = 0; step <= kArcSteps; ++step) {
            const float degrees =
                -90.0f + 90.0f * static_cast<float>(corner) + 90.0f * static_cast<float>(step) / kArcSteps;
            const float angle = degrees * Mathf::Deg2Rad;
            points.push_back({centres[corner].x + ru * std::cos(angle), centres[corner].y + rv * std::sin(angle)});
        }
    }
    return points;
}

// Every outline here is star-shaped around the centre, so a fan from it covers the shape.
std::vector<UnitTriangle> Fan(const std::vector<Vector2>& outline) {
    std::vector<UnitTriangle> triangles;
    const Vector2 centre{0.5f, 0.5f};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        triangles.push_back({{centre, outline[i], outline[(i + 1) % outline.size()]}});
    }
    return triangles;
}

// A fan from the centre would fill the hole, so the band between two ellipses is split into quads
// of two triangles. Both ellipses need the same number of segments, since points are paired by
// index.
std::vector<UnitTriangle> Ring(int segments) {
    constexpr float kInnerRadius = 0.35f;
    const auto outer = Ellipse(0.5f, segments);
    const auto inner = Ellipse(kInnerRadius, segments);
    std::vector<UnitTriangle> triangles;
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        triangles.push_back({{inner[i], outer[i], outer[next]}});
        triangles.push_back({{inner[i], outer[next], inner[next]}});
    }
    return triangles;
}

} // namespace

// Two counter-clockwise triangles that share the diagonal from the bottom-left to the top-right.
std::vector<UnitTriangle> ShapeGeometry::Square() {
    return {{{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}}}, {{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}}};
}

std::vector<UnitTriangle> ShapeGeometry::Triangles(SpriteShape shape, Vector2 quadPixels) {
    // Half the longer side is the larger radius, so a stretched ellipse stays smooth along its
    // wide direction.
    const int segments = SegmentsFor(0.5f * std::max(quadPixels.x, quadPixels.y));
    switch (shape) {
    case SpriteShape::None:
        return {};
    case SpriteShape::Rectangle:
        return Square();
    case SpriteShape::RoundedRectangle:
        return Fan(RoundedRectangle(quadPixels));
    case SpriteShape::Circle:
        return Fan(Ellipse(0.5f, segments));
    case SpriteShape::Ring:
        return Ring(segments);
    case SpriteShape::Triangle:
        return {{{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}}}};
    case SpriteShape::Diamond:
        return Fan(RegularPolygon(4, 0.0f));
    case SpriteShape::Hexagon:
        return Fan(RegularPolygon(6, 0.0f));
    case SpriteShape::Star:
        return Fan(Star());
    }
    // Reached only by a value outside the cases above, which draws nothing.
    return {};
}

} // namespace Engine::Sdl
