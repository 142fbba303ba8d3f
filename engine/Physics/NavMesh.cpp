#include "engine/Physics/NavMesh.h"

namespace Engine {

bool NavMesh::SamplePosition(Vector3 /*sourcePosition*/, NavMeshHit& hit, float /*maxDistance*/,
                             std::int32_t /*areaMask*/) {
    hit = NavMeshHit{};
    return false;
}

} // namespace Engine
