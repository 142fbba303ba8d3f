#pragma once
// A multicast event for components (the game's C#-style events and UI listeners).
// Rules: handlers run in subscription order over a snapshot; adding a handler twice calls it
// twice; removing takes off the most recent equal handler; a throwing handler stops the
// invocation and the exception reaches the raiser. (The game's event bus has other rules.)
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Objects/Delegate.h"

namespace Engine {

template <typename... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) { Mutable().push_back(std::move(handler)); }

    void Remove(const Handler& handler) {
        if (!_handlers) {
            return;
        }
        auto& list = *_handlers;
        for (std::size_t i = list.size(); i-- > 0;) {
            if (list[i] == handler) {
                Mutable().erase(Mutable().begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    void Clear() { _handlers.reset(); }
    std::size_t Count() const { return _handlers ? _handlers->size() : 0; }
    bool Contains(const Handler& handler) const {
        return _handlers && std::find(_handlers->begin(), _handlers->end(), handler) != _handlers->end();
    }

    /// Calls every handler of the snapshot taken now; no allocation unless a handler changes the list.
    void Invoke(Args... args) const {
        const auto snapshot = _handlers;
        if (!snapshot) {
            return;
        }
        for (const auto& handler : *snapshot) {
            handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    // Copy-on-write: an invocation holds the list it walks, so changes during it make a copy.
    std::vector<Handler>& Mutable() {
        if (!_handlers) {
            _handlers = std::make_shared<std::vector<Handler>>();
        } else if (_handlers.use_count() > 1) {
            _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
        }
        return *_handlers;
    }

    std::shared_ptr<std::vector<Handler>> _handlers;
};

} // namespace Engine
