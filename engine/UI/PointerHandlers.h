#pragma once
// The pointer events a component can receive from the event system. The event system sends an
// event to the first enabled component implementing the handler on the hit graphic's object or
// the nearest object above it.
#include "engine/UI/PointerEventData.h"

namespace Engine {

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    /// Sent to the object that received the press, wherever the pointer is released.
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    /// A press and a release over the same handler.
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    /// The pressed pointer moved.
    virtual void OnDrag(const PointerEventData& data) = 0;
};

} // namespace Engine
