#pragma once
#include <cstdint>

#include "engine/Math/Mathf.h"
#include "engine/Math/Vector3.h"

namespace Engine {

/// The answer of a navigation-mesh sample.
struct NavMeshHit {
    Vector3 position = Vector3::positiveInfinity();
    Vector3 normal;
    float distance = Mathf::Infinity;
    std::int32_t mask = 0;
    bool hit = false;
};

} // namespace Engine
