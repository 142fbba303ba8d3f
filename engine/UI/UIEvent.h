#pragma once
// UIEvent: the listener list of a control (a button's onClick, a slider's onValueChanged).
// Listeners run in the order added over a snapshot; adding one twice calls it twice; removal
// takes off the most recent equal listener (same member function on the same receiver, or the
// same free function; a fresh lambda equals only its own copies); a throwing listener stops the
// invocation and the exception reaches the caller (the event system logs it).
#include "engine/Objects/Delegate.h"
#include "engine/Objects/Event.h"

#include <cstddef>

namespace Engine {

template <typename... Args> class UIEvent {
  public:
    using Listener = Delegate<Args...>;

    void AddListener(Listener listener) { _listeners.Add(std::move(listener)); }
    void RemoveListener(const Listener& listener) { _listeners.Remove(listener); }
    void RemoveAllListeners() { _listeners.Clear(); }
    void Invoke(Args... args) const { _listeners.Invoke(args...); }
    std::size_t listenerCount() const { return _listeners.Count(); }

  private:
    Event<Args...> _listeners;
};

} // namespace Engine
