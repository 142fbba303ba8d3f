#pragma once
// ATriggerRelay: what the 3D and 2D collision relays share. A relay sits on an object with a
// trigger volume, hears its contact messages and hands them on by component type: a subscriber
// asks for the T of whatever enters or leaves and is called with it.
//
// Rules the subscribers rely on:
//  - Typed handlers speak of objects. An object enters when its first collider comes in and
//    leaves when its last one goes, so an object with several colliders is reported once each
//    way. The raw events speak of colliders, before the typed handlers.
//  - A collider is inside while it touches any trigger volume of the relay's object. The
//    physics world reports each pair of colliders, so when one pair ends the relay asks whether
//    the collider still touches another of its object's volumes (by the world's own contact
//    rule) before letting it go; a repeated begin for a collider already inside changes nothing.
//  - Objects that leave the world without an end message are found by a check every
//    `_checkIntervalInFrames` frames: a collider that was deactivated or disabled leaves with
//    its exits; a destroyed one leaves silently, and its object, if that is still alive and has
//    no other collider inside, gets its typed exit. A destroyed object gets no exit.
//  - While the relay's own switch is off (Disable) nothing enters, but exits are still served,
//    also for colliders that came in while it was off. An end message for a collider the relay
//    never saw come in (or that has already left) is ignored.
//  - A handler that throws ends that dispatch; the exception reaches the engine's guard, which
//    logs it. Tracking is updated before any handler runs, so the set never depends on them.
#include "Core/Components/Collisions/TrackedColliders.h"
#include "Core/Components/Collisions/TriggerContacts.h"
#include "Core/Components/Collisions/TypedHandlerMap.h"
#include "engine/Assets/FieldList.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Event.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Ref.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Core::Components::Collisions {

template <typename TCollider> class ATriggerRelay : public Engine::Behaviour {
  public:
    using Tracked = TrackedColliders<TCollider>;

    /// Raised with each collider that comes in while the switch is on, before the typed handlers.
    Engine::Event<TCollider&> RawTriggerEnter;
    /// Raised with each collider that goes out (and still exists), before the typed handlers.
    Engine::Event<TCollider&> RawTriggerExit;

    template <typename T> void SubscribeToTriggerEnter(Engine::Delegate<T&> handler) {
        _triggerEnterHandlers.template Subscribe<T>(std::move(handler));
    }
    template <typename T> void SubscribeToTriggerExit(Engine::Delegate<T&> handler) {
        _triggerExitHandlers.template Subscribe<T>(std::move(handler));
    }
    template <typename T> void UnsubscribeFromTriggerEnter(const Engine::Delegate<T&>& handler) {
        _triggerEnterHandlers.template Unsubscribe<T>(handler);
    }
    template <typename T> void UnsubscribeFromTriggerExit(const Engine::Delegate<T&>& handler) {
        _triggerExitHandlers.template Unsubscribe<T>(handler);
    }

    /// The T of every object inside whose collider still exists, once per component, in the
    /// order the objects came in.
    template <typename T> std::vector<Engine::Ref<T>> GetTriggers() const {
        std::vector<Engine::Ref<T>> found;
        for (const auto& entry : _activeTriggers.Entries()) {
            const TCollider* collider = entry.heard ? entry.collider.TryGet() : nullptr;
            T* component = collider ? collider->gameObject().template GetComponent<T>() : nullptr;
            if (!component) {
                continue;
            }
            const Engine::Ref<T> handle(component);
            if (std::find(found.begin(), found.end(), handle) == found.end()) {
                found.push_back(handle);
            }
        }
        return found;
    }

    /// The relay's own switch, independent of the component's enabled flag.
    void Enable() { _isEnabled = true; }
    void Disable() { _isEnabled = false; }
    bool IsEnabled() const { return _isEnabled; }

    /// Frames between two checks of the colliders inside; 1 or less checks every frame.
    int checkIntervalInFrames() const { return _checkIntervalInFrames; }
    void SetCheckIntervalInFrames(int frames) { _checkIntervalInFrames = frames; }
    /// The colliders inside (with those that came in while switched off), with their objects.
    const Tracked& ActiveTriggers() const { return _activeTriggers; }
    const TypedHandlerMap& TriggerEnterHandlers() const { return _triggerEnterHandlers; }
    const TypedHandlerMap& TriggerExitHandlers() const { return _triggerExitHandlers; }

    void Update() override {
        if (!_isEnabled) {
            return;
        }
        if (++_frameCounter >= _checkIntervalInFrames) {
            _frameCounter = 0;
            CheckInside();
        }
    }

    static void Describe(Engine::FieldList<ATriggerRelay>& fields) {
        fields.Field("_checkIntervalInFrames", &ATriggerRelay::_checkIntervalInFrames);
    }

  protected:
    ATriggerRelay() = default;

    void HandleTriggerEnter(TCollider& other) {
        if (!other.gameObject().activeInHierarchy()) {
            return;
        }
        const auto crossing = _activeTriggers.Add(other, _isEnabled);
        if (!crossing.collider) {
            return;
        }
        RawTriggerEnter.Invoke(other);
        if (crossing.object) {
            _triggerEnterHandlers.Dispatch(other.gameObject());
        }
    }

    void HandleTriggerExit(TCollider& other) {
        if (TouchesAnotherVolume(other)) {
            return;
        }
        const auto removed = _activeTriggers.Remove(Engine::Ref<TCollider>(&other));
        if (removed) {
            DispatchLeave(&other, removed->object);
        }
    }

    /// Every heard collider leaves with its exits; a failing handler is skipped silently so
    /// that every object inside is served. The set is empty afterwards.
    void ExitAllIgnoringFailures() {
        const auto snapshot = _activeTriggers.Entries();
        ForgetUnheard(snapshot, [](const Entry&) { return true; });
        for (const auto& entry : snapshot) {
            try {
                LeaveWithoutMessage(entry);
            } catch (...) { // NOLINT(bugprone-empty-catch): a failing subscriber must not stop the others
            }
        }
        _activeTriggers.Clear();
    }

    /// Forgets every collider inside without telling anyone.
    void ForgetAll() { _activeTriggers.Clear(); }

  private:
    using Entry = typename Tracked::Entry;

    /// Whether `other` is still in contact with one of this object's colliders (the pair that
    /// ended was one of several).
    bool TouchesAnotherVolume(const TCollider& other) const {
        for (const Engine::Component* component : gameObject().components()) {
            const auto* own = dynamic_cast<const TCollider*>(component);
            if (own && InTriggerContact(*own, other)) {
                return true;
            }
        }
        return false;
    }

    static bool StillInside(const Entry& entry) {
        const TCollider* collider = entry.collider.TryGet();
        return collider && collider->isActiveAndEnabled();
    }

    void CheckInside() {
        // Walked over a copy: handlers may change the set. Heard colliders are taken one at a
        // time, so a throwing handler leaves the rest for the next check.
        const auto snapshot = _activeTriggers.Entries();
        ForgetUnheard(snapshot, [](const Entry& entry) { return !StillInside(entry); });
        for (const auto& entry : snapshot) {
            if (!StillInside(entry)) {
                LeaveWithoutMessage(entry);
            }
        }
    }

    /// Unheard colliders go first and silently, so that an object's last heard collider sees
    /// whether anything of the object is left.
    template <typename Predicate> void ForgetUnheard(const std::vector<Entry>& entries, Predicate leaves) {
        for (const auto& entry : entries) {
            if (!entry.heard && leaves(entry)) {
                _activeTriggers.Remove(entry.collider);
            }
        }
    }

    void LeaveWithoutMessage(const Entry& entry) {
        const auto removed = _activeTriggers.Remove(entry.collider);
        if (removed && removed->heard) {
            DispatchLeave(removed->collider.TryGet(), removed->object);
        }
    }

    /// `collider` is null when it was destroyed: no raw exit then. The typed exit goes to an
    /// object that still exists once nothing of it is inside.
    void DispatchLeave(TCollider* collider, const Engine::Ref<Engine::GameObject>& object) {
        if (collider) {
            RawTriggerExit.Invoke(*collider);
        }
        if (_activeTriggers.HasObject(object)) {
            return;
        }
        if (const Engine::GameObject* alive = object.TryGet()) {
            _triggerExitHandlers.Dispatch(*alive);
        }
    }

    int _checkIntervalInFrames = 4;
    bool _isEnabled = true;
    int _frameCounter = 0;
    Tracked _activeTriggers;
    TypedHandlerMap _triggerEnterHandlers;
    TypedHandlerMap _triggerExitHandlers;
};

} // namespace Core::Components::Collisions
