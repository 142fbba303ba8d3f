#pragma once
// Points on a circle in the X-Z ground plane; angles in degrees from +X towards +Z.
#include <vector>

#include "engine/Math/Vector3.h"

namespace Core::Utilities::CircularPlacement {

Engine::Vector3 GetCircularOffset(int index, int totalCount, float radius);
Engine::Vector3 GetCircularPosition(Engine::Vector3 center, int index, int totalCount, float radius);
/// Draws a start angle, then per point a deviation (when maxAngleDeviation > 0) and a radius,
/// from the shared random source in exactly that order.
std::vector<Engine::Vector3> GetRandomCircularPositions(Engine::Vector3 center, int totalCount, float minRadius,
                                                        float maxRadius, float maxAngleDeviation);

} // namespace Core::Utilities::CircularPlacement
