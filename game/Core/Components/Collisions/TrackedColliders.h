#pragma once
// TrackedColliders: the colliders inside a relay's trigger volume, each with its object.
//
// Remembering each collider's object lets the relay tell when an object has come in (its first
// collider) and gone out (its last one). A collider that came in while the relay was switched
// off is kept as well, marked unheard: it never entered for the subscribers, but its exit is
// still owed to them, and knowing it keeps the relay from serving exits of colliders it never
// saw (a second end message of a collider that has already left). Kept in entry order; entries
// hold handles, never pointers, so a destroyed collider or object simply reads as gone.
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Ref.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace Core::Components::Collisions {

template <typename TCollider> class TrackedColliders {
  public:
    struct Entry {
        Engine::Ref<TCollider> collider;
        Engine::Ref<Engine::GameObject> object;
        bool heard = true; ///< its entry was dispatched
    };
    /// What an entry means: the collider is newly inside for the subscribers, and so is its
    /// object (no other collider of it was).
    struct Crossing {
        bool collider = false;
        bool object = false;
    };

    /// The collider is inside; heard tells whether the subscribers are told. A collider already
    /// heard crosses nothing; an unheard one becomes heard.
    Crossing Add(TCollider& collider, bool heard) {
        const Engine::Ref<TCollider> handle(&collider);
        const Engine::Ref<Engine::GameObject> object(&collider.gameObject());
        const bool objectNew = heard && !HasHeardObject(object);
        if (Entry* entry = Find(handle)) {
            if (!heard || entry->heard) {
                return {};
            }
            entry->heard = true;
            return {true, objectNew};
        }
        _entries.push_back(Entry{handle, object, heard});
        return {heard, objectNew};
    }

    /// Takes the collider out; its entry, or nothing when it was not known.
    std::optional<Entry> Remove(const Engine::Ref<TCollider>& collider) {
        const auto found =
            std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.collider == collider; });
        if (found == _entries.end()) {
            return std::nullopt;
        }
        Entry removed = *found;
        _entries.erase(found);
        return removed;
    }

    /// Whether some collider of the object is inside, heard or not.
    bool HasObject(const Engine::Ref<Engine::GameObject>& object) const {
        return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.object == object; });
    }
    bool HasHeardObject(const Engine::Ref<Engine::GameObject>& object) const {
        return std::any_of(_entries.begin(), _entries.end(),
                           [&](const Entry& e) { return e.heard && e.object == object; });
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    /// Colliders inside, heard or not.
    std::size_t Count() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

  private:
    Entry* Find(const Engine::Ref<TCollider>& collider) {
        const auto found =
            std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.collider == collider; });
        return found != _entries.end() ? &*found : nullptr;
    }

    std::vector<Entry> _entries;
};

} // namespace Core::Components::Collisions
