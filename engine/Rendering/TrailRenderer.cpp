/*
 * Keeps a time-stamped list of recorded positions and turns it into the trail's polyline and
 * bounds. Advance edits the list once per frame; WorldPositions copies it and may add the object's
 * current position, and bounds is built from that result.
 */
#include "engine/Rendering/TrailRenderer.h"

#include "engine/Math/Mathf.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/BoundsUtility.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Runtime/Runtime.h"

#include <algorithm>

namespace Engine {

void TrailRenderer::Awake() {
    Runtime::Instance().System<RenderSystem>();
}

void TrailRenderer::Advance(float now) {
    // With _time at 5, a point recorded at 2 goes once now reaches 7. This runs before the
    // emitting check, so a trail that stopped emitting still shrinks.
    auto expired = [&](const Point& point) { return now - point.time >= _time; };
    _points.erase(std::remove_if(_points.begin(), _points.end(), expired), _points.end());
    if (!_emitting) {
        return;
    }
    const Vector3 position = transform().position();
    if (_points.empty() || Vector3::Distance(_points.back().position, position) >= _minVertexDistance) {
        _points.push_back({position, now});
    }
}

std::vector<Vector3> TrailRenderer::WorldPositions() const {
    std::vector<Vector3> world;
    world.reserve(_points.size() + 1);
    for (const Point& point : _points) {
        world.push_back(point.position);
    }
    if (_emitting && isActiveAndEnabled()) {
        const Vector3 head = transform().position();
        // Skips the head when it equals the last point, which would add a zero-length segment.
        if (world.empty() || world.back() != head) {
            world.push_back(head);
        }
    }
    return world;
}

Bounds TrailRenderer::bounds() const {
    const auto world = WorldPositions();
    // Half the wider end is the padding, since the line extends that far to either side of its
    // centre.
    return BoundsUtility::Enclose(world.begin(), world.end(), Mathf::Max(_startWidth, _endWidth) * 0.5f);
}

} // namespace Engine
