#pragma once
// The game-wide message channel: publish an event object, and every handler subscribed to that
// event's type receives it, in subscription order. The key is the type the caller names, not
// the run-time class of the object. Handlers are compared by identity (Engine::Bind of the same
// member on the same receiver is the same handler).
#include <functional>
#include <string>
#include <typeindex>
#include <utility>

#include "Core/Utilities/TypeName.h"
#include "engine/Objects/Delegate.h"

namespace Core::Services::Events {

class IEventBus {
public:
    /// A handler with the type erased; `invoke` receives a pointer to the event object.
    struct ErasedHandler {
        Engine::HandlerIdentity identity;
        std::function<void(void*)> invoke;
    };

    virtual ~IEventBus() = default;

    /// Adds the handler for T; a duplicate (same identity) is ignored.
    template <typename T>
    void Subscribe(Engine::Delegate<T&> handler) {
        SubscribeErased(typeid(T), Erase(std::move(handler)));
    }
    /// Removes the first handler of T equal to this one; silent when there is none.
    template <typename T>
    void Unsubscribe(const Engine::Delegate<T&>& handler) {
        UnsubscribeErased(typeid(T), handler.Identity());
    }
    /// Delivers the event to every handler of T over a snapshot; a failing handler is logged
    /// and the others still run.
    template <typename T>
    void Publish(T& eventData) {
        PublishErased(typeid(T), &eventData, Utilities::TypeNameOf<T>());
    }
    template <typename T>
    void Publish(T&& eventData) {
        T& shared = eventData;
        PublishErased(typeid(T), &shared, Utilities::TypeNameOf<T>());
    }

protected:
    virtual void SubscribeErased(std::type_index type, ErasedHandler handler) = 0;
    virtual void UnsubscribeErased(std::type_index type, const Engine::HandlerIdentity& identity) = 0;
    virtual void PublishErased(std::type_index type, void* eventData, const std::string& typeName) = 0;

private:
    template <typename T>
    static ErasedHandler Erase(Engine::Delegate<T&> handler) {
        const Engine::HandlerIdentity identity = handler.Identity();
        return ErasedHandler{identity, [handler = std::move(handler)](void* data) { handler(*static_cast<T*>(data)); }};
    }
};

} // namespace Core::Services::Events
