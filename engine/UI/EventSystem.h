#pragma once
// EventSystem: sends pointer input to the UI. Stepped at the start of the frame, right after
// the input system has sampled input (FramePhase::Input), so UI callbacks run before Update.
//
// Pointers are the touches (pointer id = finger id, in slot order) and then the left mouse
// button (kMousePointerId). For each:
//  - press: the topmost graphic under the pointer that the pointer can hit (reverse drawing
//    order: overlay canvases from the top, then canvases among the world's renderers, nearest
//    first) is found; OnPointerDown goes to the first enabled IPointerDownHandler on its object
//    or above; the pointer remembers that handler (or, if none, the IPointerClickHandler found
//    the same way) as pressed, and the nearest IDragHandler as dragged.
//  - move while down: OnDrag to the dragged handler.
//  - release: OnPointerUp to the pressed handler; then, unless the touch was cancelled,
//    OnPointerClick to it when the click handler above the graphic under the release point is
//    the same one. A click therefore needs press and release over the same control.
// Reading input does not consume it: the game's own touch listeners see every touch as well.
// A handler that throws is logged and the dispatch goes on.
#include "engine/Math/Vector2.h"
#include "engine/Objects/Component.h"
#include "engine/Objects/Ref.h"
#include "engine/Runtime/EngineSystem.h"
#include "engine/UI/PointerEventData.h"

#include <vector>

namespace Engine {

class Graphic;

class EventSystem : public IEngineSystem {
  public:
    static constexpr int kMousePointerId = -1;

    EventSystem();
    /// Right after the input system (see InputSystem::Priority).
    int Priority() const override { return 2010; }
    void Step(FramePhase phase) override;
    void OnReset() override { _pointers.clear(); }

    /// Whether the pointer (a finger id, or kMousePointerId) is over a graphic it can hit. False
    /// for a finger that is not on the screen.
    static bool IsPointerOverUI(int pointerId = kMousePointerId);
    /// Every graphic the pointer can hit at a screen point, topmost first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPosition);

  private:
    struct Pointer {
        PointerEventData data;
        Ref<Component> pressed;
        Ref<Component> dragged;
    };

    void Press(int pointerId, Vector2 position, const std::vector<Graphic*>& hits);
    void Move(int pointerId, Vector2 position);
    void Release(int pointerId, Vector2 position, bool canceled, const std::vector<Graphic*>& hits);
    Pointer* Find(int pointerId);

    std::vector<Pointer> _pointers;
};

} // namespace Engine
