/*
 * Turns angles and radii into points on a circle at height 0 relative to the center. The fixed
 * functions space points evenly by index, and the random one shifts the same spacing by a shared
 * start angle, then varies each point. All of them convert through PointAt.
 */
#include "Core/Utilities/CircularPlacement.h"

#include <cmath>

#include "engine/Math/Mathf.h"
#include "engine/Math/Random.h"

namespace Core::Utilities::CircularPlacement {

namespace {
Engine::Vector3 PointAt(float degrees, float radius) {
    const float radians = degrees * Engine::Mathf::Deg2Rad;
    return {std::cos(radians) * radius, 0.0f, std::sin(radians) * radius};
}
} // namespace

Engine::Vector3 GetCircularOffset(int index, int totalCount, float radius) {
    // Index 1 of 4 is 90 degrees, straight along +Z. An index past the count goes round again: 5
    // of 4 is 450 degrees, the same direction.
    const float angle = 360.0f / static_cast<float>(totalCount) * static_cast<float>(index);
    return PointAt(angle, radius);
}

Engine::Vector3 GetCircularPosition(Engine::Vector3 center, int index, int totalCount, float radius) {
    return center + GetCircularOffset(index, totalCount, radius);
}

std::vector<Engine::Vector3> GetRandomCircularPositions(Engine::Vector3 center, int totalCount, float minRadius,
                                                        float maxRadius, float maxAngleDeviation) {
    const float start = Engine::Random::Range(0.0f, 360.0f);
    std::vector<Engine::Vector3> points;
    for (int i = 0; i < totalCount; ++i) {
        const float deviation = maxAngleDeviation > 0.0f ? Engine::Random::Range(-maxAngleDeviation, maxAngleDeviation) : 0.0f;
        const float radius = Engine::Random::Range(minRadius, maxRadius);
        // With start 30, 4 points and deviation -5, point 2 lies at 30 + 180 - 5 = 205 degrees.
        const float angle = start + 360.0f / static_cast<float>(totalCount) * static_cast<float>(i) + deviation;
        points.push_back(center + PointAt(angle, radius));
    }
    return points;
}

} // namespace Core::Utilities::CircularPlacement
