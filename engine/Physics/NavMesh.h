#pragma once
// NavMesh: where agents may walk. The project bakes no navigation data, so every sample
// reports that no walkable point is near.
#include <cstdint>

#include "engine/Math/Vector3.h"
#include "engine/Physics/NavMeshHit.h"

namespace Engine {

class NavMesh {
public:
    static constexpr std::int32_t AllAreas = -1;

    /// The nearest walkable point within maxDistance of sourcePosition in the given areas.
    /// Without navigation data: false, and hit is reset to "no hit" (position at infinity).
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance,
                               std::int32_t areaMask = AllAreas);
};

} // namespace Engine
