/*
 * Keeps the record of places that subscription tokens share. Hold joins a repeat subscriber to the
 * living place or makes a new one; when the last token goes, the place's destructor calls Leave,
 * which takes the handler off the bus.
 */
#include "Core/Services/Events/IEventBus.h"

#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"

#include <algorithm>
#include <exception>

namespace Core::Services::Events {

Subscription IEventBus::Hold(std::type_index type, const Engine::HandlerIdentity& identity) {
    for (const std::weak_ptr<Subscription::Place>& record : _places) {
        if (std::shared_ptr<Subscription::Place> place = record.lock(); place && place->Holds(type, identity)) {
            return Subscription(std::move(place));
        }
    }
    auto place = std::make_shared<Subscription::Place>(_lifeline, type, identity);
    // Recorded weakly, so this list never keeps a handler subscribed by itself.
    _places.push_back(place);
    return Subscription(std::move(place));
}

void IEventBus::Leave(const Subscription::Place& place) noexcept {
    // The leaving place is expired already, as is any other place on its way out.
    _places.erase(std::remove_if(_places.begin(), _places.end(),
                                 [](const std::weak_ptr<Subscription::Place>& record) { return record.expired(); }),
                  _places.end());
    // Leave is noexcept and runs from a destructor, so an exception escaping here would terminate
    // the program.
    try {
        UnsubscribeErased(place.Type(), place.Identity());
    } catch (...) {
        Engine::Log::Error("Error leaving the event bus: " + Engine::DescribeException(std::current_exception()));
    }
}

} // namespace Core::Services::Events
