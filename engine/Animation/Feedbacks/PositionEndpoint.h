#pragma once
#include "engine/Math/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Objects/Transform.h"

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class ReadContext;
template <typename T> class FieldList;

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

    /// The record's fields, through which copies are made (a transform in a copied tree
    /// becomes its copy). Files use the short form ReadValue reads.
    static void Describe(FieldList<PositionEndpoint>& fields);
};

/// In content an end is null (none), a point [x, y, z] or a transform of the same file
/// {"object": "Root/Child"}. Found by the field registry through argument-dependent lookup,
/// before the record's own fields.
void ReadValue(ReadContext& context, const nlohmann::json& value, PositionEndpoint& out);

} // namespace Engine
