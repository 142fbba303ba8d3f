/*
 * Turns touches and the left mouse button into pointer events for UI components. In the Input
 * phase, Step sorts the input into Press, Move and Release; presses and releases are hit-tested
 * against a draw list, and the topmost graphic hit is the start of an upward search for a handler.
 * Press stores the chosen targets in _pointers, Move sends drags to the stored one, and Release
 * removes the entry and decides whether a click follows. Moves and releases without a stored press
 * are ignored.
 */
#include "engine/UI/EventSystem.h"

#include "engine/Input/Input.h"
#include "engine/Input/InputSystem.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"
#include "engine/Runtime/Runtime.h"
#include "engine/UI/FrameDrawList.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/PointerHandlers.h"

#include <algorithm>

namespace Engine {

namespace {

// The graphics the pointer can hit, topmost first.
std::vector<const UIDrawItem*> HitOrder(const FrameDrawList& frame) {
    // Both lists are read backwards because later items are drawn over earlier ones, and the
    // overlay comes first because it covers the world. The pointers refer into `frame`, so they
    // must not outlive it.
    std::vector<const UIDrawItem*> order;
    for (auto it = frame.overlay.rbegin(); it != frame.overlay.rend(); ++it) {
        order.push_back(&*it);
    }
    for (auto entry = frame.world.rbegin(); entry != frame.world.rend(); ++entry) {
        // A negative index marks a world entry that is not a canvas batch, and so has no UI items
        // to hit.
        if (entry->canvasBatch < 0) {
            continue;
        }
        const auto& items = frame.canvasBatches[static_cast<std::size_t>(entry->canvasBatch)].items;
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            order.push_back(&*it);
        }
    }
    return order;
}

std::vector<Graphic*> Raycast(const FrameDrawList& frame, Vector2 point) {
    std::vector<Graphic*> hits;
    for (const UIDrawItem* item : HitOrder(frame)) {
        if (item->raycastTarget && item->Contains(point)) {
            hits.push_back(item->graphic);
        }
    }
    return hits;
}

// The first enabled handler of type T on the object or above it.
template <typename T> Component* FindHandler(const GameObject* object) {
    // Starting from the hit graphic, the search climbs its parents, so pressing a label inside a
    // button finds the button. A null object gives nullptr.
    for (const Transform* node = object ? &object->transform() : nullptr; node; node = node->parent()) {
        for (Component* component : node->gameObject().components()) {
            if (!dynamic_cast<T*>(component)) {
                continue;
            }
            const auto* behaviour = dynamic_cast<const Behaviour*>(component);
            // A component that is not a Behaviour has no enabled state and is accepted as it is. A
            // disabled handler does not block the search, which goes on to other components and
            // parents.
            if (!behaviour || behaviour->isActiveAndEnabled()) {
                return component;
            }
        }
    }
    return nullptr;
}

const GameObject* TopObject(const std::vector<Graphic*>& hits) {
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

template <typename T, typename F> void Send(Component* target, F&& call) {
    // A null target or one without this interface ends quietly here, so callers can pass the
    // result of a failed search.
    auto* handler = dynamic_cast<T*>(target);
    if (!handler) {
        return;
    }
    // An exception from a handler is logged and goes no further, so the remaining pointers of the
    // step are still processed.
    try {
        call(*handler);
    } catch (...) {
        Log::Error(DescribeException(std::current_exception()));
    }
}

} // namespace

EventSystem::EventSystem() {
    Runtime::Instance().System<InputSystem>();
}

EventSystem::Pointer* EventSystem::Find(int pointerId) {
    // The result points into _pointers and is valid only until an entry is added or removed.
    auto it = std::find_if(_pointers.begin(), _pointers.end(),
                           [&](const Pointer& p) { return p.data.pointerId == pointerId; });
    return it == _pointers.end() ? nullptr : &*it;
}

void EventSystem::Step(FramePhase phase) {
    if (phase != FramePhase::Input) {
        return;
    }
    // The draw list is built only when a press or release needs hit-testing.
    std::vector<std::pair<int, Touch>> pending;
    for (const Touch& touch : Input::touchSlots()) {
        // Changed touches are copied before any handler runs, so the loop below does not depend on
        // the live slots.
        if (touch.phase != TouchPhase::None && touch.phase != TouchPhase::Stationary) {
            pending.emplace_back(touch.fingerId, touch);
        }
    }
    const bool mouseEdge = Input::mousePresent() && (Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0));
    // A touch that only moved needs no hit test, since drags go to the target stored at the press.
    // A frame with nothing but drags thus builds no draw list.
    const bool needsHits = mouseEdge || std::any_of(pending.begin(), pending.end(),
                                                    [](const auto& p) { return p.second.phase != TouchPhase::Moved; });
    const FrameDrawList frame = needsHits ? FrameDrawList::Build() : FrameDrawList{};

    for (const auto& [id, touch] : pending) {
        switch (touch.phase) {
        case TouchPhase::Began:
            Press(id, touch.position, Raycast(frame, touch.position));
            break;
        case TouchPhase::Moved:
            Move(id, touch.position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            Release(id, touch.position, touch.phase == TouchPhase::Canceled, Raycast(frame, touch.position));
            break;
        default:
            break;
        }
    }
    if (!Input::mousePresent()) {
        return;
    }
    const Vector2 mouse = Input::mousePosition().xy();
    // At most one of the three branches runs per frame, with the press tested before the held
    // state.
    if (Input::GetMouseButtonDown(0)) {
        Press(kMousePointerId, mouse, Raycast(frame, mouse));
    } else if (Input::GetMouseButton(0)) {
        Move(kMousePointerId, mouse);
    } else if (Input::GetMouseButtonUp(0)) {
        Release(kMousePointerId, mouse, false, Raycast(frame, mouse));
    }
}

void EventSystem::Press(int pointerId, Vector2 position, const std::vector<Graphic*>& hits) {
    Pointer* existing = Find(pointerId);
    // A second press with the same id reuses the entry and overwrites its targets, so there is one
    // entry per pointer.
    if (!existing) {
        existing = &_pointers.emplace_back();
    }
    Pointer& pointer = *existing;
    pointer.data = {pointerId, position, Vector2::zero(), position};
    const GameObject* top = TopObject(hits);
    Component* down = FindHandler<IPointerDownHandler>(top);
    // The component that takes the press is preferred; a click handler is the fallback, so a
    // component that handles clicks but not presses can still be clicked. The drag target is
    // searched for separately and may be a different component.
    pointer.pressed = down ? down : FindHandler<IPointerClickHandler>(top);
    pointer.dragged = FindHandler<IDragHandler>(top);
    // The targets are stored before the event goes out, and the handler gets a local copy instead
    // of a reference into _pointers.
    const PointerEventData data = pointer.data;
    Send<IPointerDownHandler>(down, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
}

void EventSystem::Move(int pointerId, Vector2 position) {
    Pointer* pointer = Find(pointerId);
    if (!pointer || pointer->data.position == position) {
        return;
    }
    // The delta is measured from the last recorded position, not from the press: going from (10,
    // 10) to (14, 10) and then (15, 10) sends (4, 0) and then (1, 0). There is no minimum
    // distance, so any change counts as a drag.
    pointer->data.delta = position - pointer->data.position;
    pointer->data.position = position;
    const PointerEventData data = pointer->data;
    Send<IDragHandler>(pointer->dragged.TryGet(), [&](IDragHandler& handler) { handler.OnDrag(data); });
}

void EventSystem::Release(int pointerId, Vector2 position, bool canceled, const std::vector<Graphic*>& hits) {
    Pointer* pointer = Find(pointerId);
    if (!pointer) {
        return;
    }
    pointer->data.delta = position - pointer->data.position;
    pointer->data.position = position;
    const PointerEventData data = pointer->data;
    // Read before the erase, which invalidates `pointer`. Removing the entry before the events go
    // out means the pointer is already forgotten when the handlers run.
    Component* pressed = pointer->pressed.TryGet();
    _pointers.erase(_pointers.begin() + (pointer - _pointers.data()));

    Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    // A click needs the search at the release point to end at the very component that was pressed:
    // pressing one button and releasing over another sends the up event to the first and a click
    // to neither. The search comes after the up event, so a component disabled by its own up
    // handler gets no click. A canceled touch gets the up event alone.
    if (canceled || !pressed || FindHandler<IPointerClickHandler>(TopObject(hits)) != pressed) {
        return;
    }
    Send<IPointerClickHandler>(pressed, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    Vector2 position;
    if (pointerId == kMousePointerId) {
        if (!Input::mousePresent()) {
            return false;
        }
        position = Input::mousePosition().xy();
    } else {
        const auto& slots = Input::touchSlots();
        auto touch = std::find_if(slots.begin(), slots.end(), [&](const Touch& t) {
            // A slot in phase None holds no current touch, so its finger id is not considered.
            return t.fingerId == pointerId && t.phase != TouchPhase::None;
        });
        if (touch == slots.end()) {
            return false;
        }
        position = touch->position;
    }
    return !RaycastAll(position).empty();
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPosition) {
    // Builds a new draw list on every call, so repeated queries in one frame, including those
    // through IsPointerOverUI, repeat that work. The hits come back topmost first.
    return Raycast(FrameDrawList::Build(), screenPosition);
}

} // namespace Engine
