#pragma once
// The game-wide message channel: publish an event object, and every handler subscribed to that
// event's type receives it, in subscription order. The key is the type the caller names, not
// the run-time class of the object. Handlers are compared by identity (Engine::Bind of the same
// member on the same receiver is the same handler). Subscribing hands back a token that keeps
// the handler on the bus for as long as it lives (see Subscription.h).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Core/Services/Events/Subscription.h"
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

    IEventBus() = default;
    IEventBus(const IEventBus&) = delete;
    IEventBus& operator=(const IEventBus&) = delete;
    virtual ~IEventBus() = default;

    /// Adds the handler for T; a duplicate (same identity) is ignored. The handler stays on the bus
    /// while the returned token, or another token for the same handler, lives.
    template <typename T>
    [[nodiscard]] Subscription Subscribe(Engine::Delegate<T&> handler) {
        const Engine::HandlerIdentity identity = handler.Identity();
        // The token first: should adding fail, the new token's place removes nothing it did not add.
        Subscription token = Hold(typeid(T), identity);
        SubscribeErased(typeid(T), Erase(std::move(handler)));
        return token;
    }
    /// Removes the first handler of T equal to this one whatever tokens hold it; silent when there
    /// is none. Code that subscribed lets its token go instead.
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
    /// An implementation calls this first in its destructor, so that tokens released while its
    /// handlers are destroyed no longer reach it.
    void EndSubscriptions() noexcept { _lifeline.reset(); }

    virtual void SubscribeErased(std::type_index type, ErasedHandler handler) = 0;
    virtual void UnsubscribeErased(std::type_index type, const Engine::HandlerIdentity& identity) = 0;
    virtual void PublishErased(std::type_index type, void* eventData, const std::string& typeName) = 0;

private:
    friend class Subscription::Place;

    /// A token sharing the live place of this handler, or a new place.
    Subscription Hold(std::type_index type, const Engine::HandlerIdentity& identity);
    /// Called by a place as its last token goes.
    void Leave(const Subscription::Place& place) noexcept;

    template <typename T>
    static ErasedHandler Erase(Engine::Delegate<T&> handler) {
        const Engine::HandlerIdentity identity = handler.Identity();
        return ErasedHandler{identity, [handler = std::move(handler)](void* data) { handler(*static_cast<T*>(data)); }};
    }

    /// Tokens see the bus through this; it goes first when the bus goes.
    std::shared_ptr<IEventBus*> _lifeline = std::make_shared<IEventBus*>(this);
    /// The places with live tokens, to share them with a duplicate subscription.
    std::vector<std::weak_ptr<Subscription::Place>> _places;
};

} // namespace Core::Services::Events
