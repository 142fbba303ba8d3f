#pragma once
// TypedHandlerMap: subscribers keyed by the component type they want to be handed.
//
// Each entry holds, for one component type T, the chain of handlers of (T&) in subscription
// order. Dispatch(object) looks up each type's component on the object and calls that type's
// chain with it. The map is copy-on-write and a dispatch walks the entries (with their chains)
// as they were when it began, so handlers may subscribe and unsubscribe while it runs: a type
// whose entry was removed meanwhile is skipped, a handler added meanwhile first runs on the
// next dispatch, and one removed meanwhile from a type that keeps other handlers still runs in
// this one. Handler identity is the Delegate's: the same member bound to the same receiver.
#include "engine/Objects/Delegate.h"
#include "engine/Objects/Event.h"
#include "engine/Objects/GameObject.h"

#include <algorithm>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Core::Components::Collisions {

class TypedHandlerMap {
  public:
    /// Appends the handler to T's chain (creating the entry); a handler added twice runs twice.
    template <typename T> void Subscribe(Engine::Delegate<T&> handler) {
        auto entries = CopyEntries();
        const auto found = FindIn(*entries, typeid(T));
        auto chain = std::make_shared<Chain<T>>();
        if (found != entries->end()) {
            chain->handlers = static_cast<const Chain<T>&>(*found->chain).handlers;
        }
        chain->handlers.Add(std::move(handler));
        if (found != entries->end()) {
            found->chain = std::move(chain);
        } else {
            entries->push_back(Entry{std::type_index(typeid(T)), std::move(chain)});
        }
        _entries = std::move(entries);
    }

    /// Removes the most recent equal handler from T's chain; an emptied entry is dropped.
    template <typename T> void Unsubscribe(const Engine::Delegate<T&>& handler) {
        if (!Contains<T>()) {
            return;
        }
        auto entries = CopyEntries();
        const auto found = FindIn(*entries, typeid(T));
        auto chain = std::make_shared<Chain<T>>();
        chain->handlers = static_cast<const Chain<T>&>(*found->chain).handlers;
        chain->handlers.Remove(handler);
        if (chain->handlers.Count() == 0) {
            entries->erase(found);
        } else {
            found->chain = std::move(chain);
        }
        _entries = std::move(entries);
    }

    /// Whether T has an entry (that is, at least one handler).
    template <typename T> bool Contains() const { return _entries && FindIn(*_entries, typeid(T)) != _entries->end(); }
    /// Handlers in T's chain.
    template <typename T> std::size_t CountOf() const {
        if (!Contains<T>()) {
            return 0;
        }
        const auto found = FindIn(*_entries, typeid(T));
        return static_cast<const Chain<T>&>(*found->chain).handlers.Count();
    }
    std::size_t TypeCount() const { return _entries ? _entries->size() : 0; }

    /// Calls each subscribed type's chain with the object's component of that type, when it
    /// has one, in the order the types were first subscribed. A throwing handler ends the
    /// dispatch and the exception reaches the caller.
    void Dispatch(const Engine::GameObject& object) const {
        const auto snapshot = _entries;
        if (!snapshot) {
            return;
        }
        for (const Entry& entry : *snapshot) {
            if (_entries && FindIn(*_entries, entry.type) != _entries->end()) {
                entry.chain->Call(object);
            }
        }
    }

    void Clear() { _entries.reset(); }

  private:
    struct IChain {
        virtual ~IChain() = default;
        virtual void Call(const Engine::GameObject& object) const = 0;
    };
    template <typename T> struct Chain final : IChain {
        Engine::Event<T&> handlers;
        void Call(const Engine::GameObject& object) const override {
            if (T* component = object.GetComponent<T>()) {
                handlers.Invoke(*component);
            }
        }
    };
    struct Entry {
        std::type_index type;
        std::shared_ptr<const IChain> chain;
    };
    using Entries = std::vector<Entry>;

    static Entries::iterator FindIn(Entries& entries, std::type_index type) {
        return std::find_if(entries.begin(), entries.end(), [type](const Entry& e) { return e.type == type; });
    }
    static Entries::const_iterator FindIn(const Entries& entries, std::type_index type) {
        return std::find_if(entries.begin(), entries.end(), [type](const Entry& e) { return e.type == type; });
    }
    std::shared_ptr<Entries> CopyEntries() const {
        return _entries ? std::make_shared<Entries>(*_entries) : std::make_shared<Entries>();
    }

    std::shared_ptr<const Entries> _entries;
};

} // namespace Core::Components::Collisions
