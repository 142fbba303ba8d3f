#pragma once
// A handler's place on the event bus, held by whoever subscribed it (as EnTT's scoped
// connection). The handler leaves the bus when the last token holding it goes, so a component
// keeps its tokens as members instead of remembering which bus to leave and with what.
//
// Subscribing the same handler again (the bus ignores the duplicate) hands out a token sharing
// the first one's place: the handler stays while any of them lives, so replacing a token with a
// fresh one for the same handler never drops it. A token holds the bus weakly and never reaches
// a bus that is gone.
#include "engine/Objects/Delegate.h"

#include <memory>
#include <typeindex>
#include <utility>

namespace Core::Services::Events {

class IEventBus;

class [[nodiscard]] Subscription {
  public:
    /// Where one handler stands on one bus; leaves the bus when destroyed, if the bus still exists.
    class Place;

    /// An empty token: holds nothing, leaves nothing.
    Subscription() noexcept = default;
    Subscription(Subscription&&) noexcept = default;
    /// Releases the handler this token held before taking the other's.
    Subscription& operator=(Subscription&&) noexcept = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() = default;

    /// Gives up the handler now; it leaves the bus unless another token holds it. Safe on an empty
    /// token and after the bus is gone.
    void Reset() noexcept { _place.reset(); }
    /// True while the token holds a handler on a bus that still exists.
    [[nodiscard]] bool IsActive() const noexcept;

  private:
    friend class IEventBus;
    explicit Subscription(std::shared_ptr<Place> place) noexcept : _place(std::move(place)) {}

    std::shared_ptr<Place> _place;
};

class Subscription::Place {
  public:
    Place(std::weak_ptr<IEventBus*> bus, std::type_index type, const Engine::HandlerIdentity& identity) noexcept
        : _bus(std::move(bus)), _type(type), _identity(identity) {}
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place();

    [[nodiscard]] bool Holds(std::type_index type, const Engine::HandlerIdentity& identity) const noexcept {
        return _type == type && _identity == identity;
    }
    [[nodiscard]] bool BusExists() const noexcept { return !_bus.expired(); }
    std::type_index Type() const noexcept { return _type; }
    const Engine::HandlerIdentity& Identity() const noexcept { return _identity; }

  private:
    std::weak_ptr<IEventBus*> _bus;
    std::type_index _type;
    Engine::HandlerIdentity _identity;
};

} // namespace Core::Services::Events
