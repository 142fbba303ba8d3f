/*
 * Draws random points around a centre or inside a box, using the engine's random generator.
 */
#include "Core/Extensions/CoreExtensions.h"

#include <cmath>

#include "engine/Math/Mathf.h"
#include "engine/Math/Random.h"

namespace Core::Extensions::CoreExtensions {

Engine::Vector3 GetRandomPositionAroundObject(Engine::Vector3 position, float minRadius, float maxRadius) {
    // The radius is drawn evenly by length, not by area, so points lie denser toward the inner
    // edge of the ring.
    const float radius = Engine::Random::Range(minRadius, maxRadius);
    const float angle = static_cast<float>(Engine::Random::Range(0, 360)) * Engine::Mathf::Deg2Rad;
    // The centre's height is kept: radius 2 at 90 degrees moves the point by about (0, 0, 2).
    return position + Engine::Vector3(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius);
}

Engine::Vector3 GetRandomPositionAroundObject(Engine::Vector3 position, float radius) {
    return GetRandomPositionAroundObject(position, radius, radius);
}

Engine::Vector3 GetRandomPosition(const Engine::Bounds& bounds) {
    const Engine::Vector3 min = bounds.min();
    const Engine::Vector3 max = bounds.max();
    const float x = Engine::Random::Range(min.x, max.x);
    const float y = Engine::Random::Range(min.y, max.y);
    const float z = Engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

} // namespace Core::Extensions::CoreExtensions
