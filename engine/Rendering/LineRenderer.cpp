/*
 * Holds a line's points and derives its world positions, width, colour and bounding box from them.
 * Points are stored as given; the transform is applied when WorldPositions is read with world
 * space off. A bad index is logged as an error, not thrown.
 */
#include "engine/Rendering/LineRenderer.h"

#include "engine/Math/Mathf.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Log.h"
#include "engine/Rendering/BoundsUtility.h"

#include <string>

namespace Engine {

namespace {
void LogIndexError(const GameObject& owner, int index, int count) {
    Log::Error("LineRenderer on '" + owner.name() + "': index " + std::to_string(index) +
               " is out of bounds (positionCount " + std::to_string(count) + ").");
}
} // namespace

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line. Shrinking drops points from the end, and growing keeps
    // the existing ones.
    _positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        LogIndexError(gameObject(), index, positionCount());
        return;
    }
    _positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        LogIndexError(gameObject(), index, positionCount());
        // The same value as a real point at the origin, so only the log tells the two apart.
        return Vector3::zero();
    }
    return _positions[static_cast<std::size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (_useWorldSpace) {
        return _positions;
    }
    std::vector<Vector3> world;
    world.reserve(_positions.size());
    for (const Vector3& point : _positions) {
        world.push_back(transform().TransformPoint(point));
    }
    return world;
}

float LineRenderer::WidthAt(float t) const {
    // Widths 1 and 3 with a multiplier of 2 give (1 + 2 * 0.5) * 2 = 4 at t = 0.5.
    return Mathf::Lerp(_startWidth, _endWidth, t) * _widthMultiplier;
}

Color LineRenderer::ColorAt(float t) const {
    return Color::Lerp(_startColor, _endColor, t) * materialColor();
}

Bounds LineRenderer::bounds() const {
    const auto world = WorldPositions();
    // Half the widest end, used along the whole line. Widths 0.2 and 0.4 with a multiplier of 1
    // give 0.2, which Enclose doubles for Expand.
    const float margin = Mathf::Max(_startWidth, _endWidth) * _widthMultiplier * 0.5f;
    return BoundsUtility::Enclose(world.begin(), world.end(), margin);
}

} // namespace Engine
