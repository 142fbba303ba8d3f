#pragma once
#include "engine/Math/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"

namespace Engine {

/// One end of a move: nothing (where the target is when the feedback starts), a transform (read
/// when the feedback starts) or a point.
struct PositionEndpoint {
    enum class Kind { None, Transform, Point };

    Kind kind = Kind::None;
    Ref<Engine::Transform> transform;
    Vector3 point;

    static PositionEndpoint Of(Engine::Transform* transform) {
        PositionEndpoint endpoint;
        endpoint.kind = transform ? Kind::Transform : Kind::None;
        endpoint.transform = Ref<Engine::Transform>(transform);
        return endpoint;
    }
    static PositionEndpoint At(Vector3 point) {
        PositionEndpoint endpoint;
        endpoint.kind = Kind::Point;
        endpoint.point = point;
        return endpoint;
    }
};

} // namespace Engine
