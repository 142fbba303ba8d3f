/*
 * Locking the weak bus pointer turns a place's destructor into a no-op once the bus has ended its
 * subscriptions.
 */
#include "Core/Services/Events/Subscription.h"

#include "Core/Services/Events/IEventBus.h"

namespace Core::Services::Events {

bool Subscription::IsActive() const noexcept {
    return _place && _place->BusExists();
}

Subscription::Place::~Place() {
    if (const std::shared_ptr<IEventBus*> bus = _bus.lock()) {
        (*bus)->Leave(*this);
    }
}

} // namespace Core::Services::Events
