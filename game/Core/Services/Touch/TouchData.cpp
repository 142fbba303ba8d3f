/*
 * Builds touch records, deriving the world position from the screen position when the caller gives
 * none.
 */
#include "Core/Services/Touch/TouchData.h"

#include "engine/Rendering/Camera.h"

namespace Core::Services::Touch {

namespace {

Engine::Vector3 ScreenToWorld(Engine::Vector2 screenPosition) {
    // Looked up for each record, so a change of main camera takes effect with the next sample.
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) {
        return Engine::Vector3(0.0f, 0.0f, 0.0f);
    }
    return camera->ScreenToWorldPoint(Engine::Vector3(screenPosition.x, screenPosition.y, 0.0f));
}

} // namespace

TouchData::TouchData(Engine::Vector2 screenPosition, Engine::Vector3 worldPosition, Engine::TouchPhase phase,
                     float time, int fingerId)
    : _screenPosition(screenPosition), _worldPosition(worldPosition), _phase(phase), _time(time),
      _fingerId(fingerId) {}

// The conversion happens once, here; the stored world position does not follow later camera
// movement.
TouchData::TouchData(Engine::Vector2 screenPosition, Engine::TouchPhase phase, float time, int fingerId)
    : TouchData(screenPosition, ScreenToWorld(screenPosition), phase, time, fingerId) {}

} // namespace Core::Services::Touch
