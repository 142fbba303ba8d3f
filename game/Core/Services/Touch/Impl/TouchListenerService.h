#pragma once
// Reads the touchscreen, or the mouse where there is no touchscreen, once per frame in Update and
// reports every sample as a TouchData record: first to TouchDetected, then to the event of its
// phase group. Every slot of a present touchscreen is reported each frame, an idle slot as Ended
// with its last state; the mouse gives Began on the press, Moved every held frame after it and
// Ended on the release, and is ignored entirely while a touchscreen is present.
#include "Core/Services/Touch/ITouchListenerService.h"
#include "engine/Assets/FieldList.h"
#include "engine/Input/Touch.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Event.h"

namespace Core::Services::Touch::Impl {

class TouchListenerService final : public Engine::Behaviour, public ITouchListenerService {
  public:
    void AddTouchDetected(TouchHandler handler) override { _touchDetected += std::move(handler); }
    void RemoveTouchDetected(const TouchHandler& handler) override { _touchDetected -= handler; }
    void AddTouchBegan(TouchHandler handler) override { _touchBegan += std::move(handler); }
    void RemoveTouchBegan(const TouchHandler& handler) override { _touchBegan -= handler; }
    void AddTouchMoved(TouchHandler handler) override { _touchMoved += std::move(handler); }
    void RemoveTouchMoved(const TouchHandler& handler) override { _touchMoved -= handler; }
    void AddTouchEnded(TouchHandler handler) override { _touchEnded += std::move(handler); }
    void RemoveTouchEnded(const TouchHandler& handler) override { _touchEnded -= handler; }

    bool IsEnabled() const override { return _isEnabled; }
    void EnableTouchDetection() override { _isEnabled = true; }
    void DisableTouchDetection() override { _isEnabled = false; }

    void Awake() override { _isEnabled = true; }
    void Update() override;
    /// Drops every handler, so that none outlives the service.
    void OnDestroy() override;

    static void Describe(Engine::FieldList<TouchListenerService>&) {}

  private:
    void ProcessTouches();
    void ProcessMouse();
    void Dispatch(const TouchData& touch);
    static Engine::TouchPhase ToTouchPhase(Engine::TouchPhase slotPhase);

    Engine::Event<const TouchData&> _touchDetected;
    Engine::Event<const TouchData&> _touchBegan;
    Engine::Event<const TouchData&> _touchMoved;
    Engine::Event<const TouchData&> _touchEnded;
    bool _isEnabled = true;
    bool _previousMouseButtonState = false;
};

} // namespace Core::Services::Touch::Impl
