#pragma once
#include "engine/Input/TouchPhase.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Core::Services::Touch {

/// One touch or mouse sample as the game's listeners receive it. The phase never holds None:
/// an idle touch slot is reported as Ended.
class TouchData {
  public:
    TouchData(Engine::Vector2 screenPosition, Engine::Vector3 worldPosition, Engine::TouchPhase phase, float time,
              int fingerId);
    /// Computes the world position through the main camera at depth 0 (zero without a main camera).
    TouchData(Engine::Vector2 screenPosition, Engine::TouchPhase phase, float time, int fingerId);

    /// Screen pixels from the bottom-left corner.
    Engine::Vector2 ScreenPosition() const { return _screenPosition; }
    Engine::Vector3 WorldPosition() const { return _worldPosition; }
    Engine::TouchPhase Phase() const { return _phase; }
    /// Scaled game time, in seconds, when the sample was made.
    float Time() const { return _time; }
    /// The touch's id; 0 for the mouse.
    int FingerId() const { return _fingerId; }

  private:
    Engine::Vector2 _screenPosition;
    Engine::Vector3 _worldPosition;
    Engine::TouchPhase _phase;
    float _time;
    int _fingerId;
};

} // namespace Core::Services::Touch
