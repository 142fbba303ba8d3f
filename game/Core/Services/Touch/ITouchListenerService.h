#pragma once
#include "Core/Services/Touch/TouchData.h"
#include "engine/Objects/Delegate.h"

namespace Core::Services::Touch {

/// Touch and mouse input, reported once per frame as TouchData records.
/// Handlers run in the order they were added; removal goes by handler identity.
class ITouchListenerService {
  public:
    using TouchHandler = Engine::Delegate<const TouchData&>;

    virtual ~ITouchListenerService() = default;

    /// Every record of every phase, raised before the record's phase event.
    virtual void AddTouchDetected(TouchHandler handler) = 0;
    virtual void RemoveTouchDetected(const TouchHandler& handler) = 0;
    /// Records of phase Began.
    virtual void AddTouchBegan(TouchHandler handler) = 0;
    virtual void RemoveTouchBegan(const TouchHandler& handler) = 0;
    /// Records of phase Moved or Stationary.
    virtual void AddTouchMoved(TouchHandler handler) = 0;
    virtual void RemoveTouchMoved(const TouchHandler& handler) = 0;
    /// Records of phase Ended or Canceled (an idle touchscreen slot gives one every frame).
    virtual void AddTouchEnded(TouchHandler handler) = 0;
    virtual void RemoveTouchEnded(const TouchHandler& handler) = 0;

    virtual bool IsEnabled() const = 0;
    virtual void EnableTouchDetection() = 0;
    virtual void DisableTouchDetection() = 0;
};

} // namespace Core::Services::Touch
