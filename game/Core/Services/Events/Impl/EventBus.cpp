#include "Core/Services/Events/Impl/EventBus.h"

#include <algorithm>
#include <utility>

#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"

namespace Core::Services::Events::Impl {

// Handlers removed from the table are destroyed only once the table is whole again: a handler's
// closure may own a token of its own, whose leaving edits the table.

EventBus::~EventBus() {
    EndSubscriptions();
}

void EventBus::ClearSubscriptions(std::type_index type) {
    const auto removed = _eventHandlers.extract(type);
}

void EventBus::ClearAllSubscriptions() {
    const auto removed = std::exchange(_eventHandlers, {});
}

void EventBus::SubscribeErased(std::type_index type, ErasedHandler handler) {
    auto& handlers = _eventHandlers[type];
    const bool duplicate = std::any_of(handlers.begin(), handlers.end(),
                                       [&](const ErasedHandler& h) { return h.identity == handler.identity; });
    if (!duplicate) {
        handlers.push_back(std::move(handler));
    }
}

void EventBus::UnsubscribeErased(std::type_index type, const Engine::HandlerIdentity& identity) {
    const auto found = _eventHandlers.find(type);
    if (found == _eventHandlers.end()) {
        return;
    }
    auto& handlers = found->second;
    const auto it = std::find_if(handlers.begin(), handlers.end(), [&](const ErasedHandler& h) { return h.identity == identity; });
    ErasedHandler removed;
    if (it != handlers.end()) {
        removed = std::move(*it);
        handlers.erase(it);
    }
    if (handlers.empty()) {
        _eventHandlers.erase(found);
    }
}

void EventBus::PublishErased(std::type_index type, void* eventData, const std::string& typeName) {
    const auto found = _eventHandlers.find(type);
    if (found == _eventHandlers.end()) {
        return;
    }
    // A snapshot: handlers may subscribe and unsubscribe freely while it is walked.
    const std::vector<ErasedHandler> snapshot = found->second;
    for (const auto& handler : snapshot) {
        try {
            if (!handler.invoke) {
                throw std::bad_function_call();
            }
            handler.invoke(eventData);
        } catch (...) {
            Engine::Log::Error("Error handling event of type " + typeName + ": " +
                               Engine::DescribeException(std::current_exception()));
        }
    }
}

} // namespace Core::Services::Events::Impl
