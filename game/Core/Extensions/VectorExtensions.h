#pragma once
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Core::Extensions::VectorExtensions {

/// Distance in the X-Z ground plane (Y ignored).
inline float DistanceOnGround(Engine::Vector3 source, Engine::Vector3 target) {
    return Engine::Vector2::Distance({source.x, source.z}, {target.x, target.z});
}
inline bool IsOnRightSide(Engine::Vector3 source, Engine::Vector3 target) { return source.x > target.x; }

} // namespace Core::Extensions::VectorExtensions
