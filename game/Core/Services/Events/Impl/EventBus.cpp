#include "Core/Services/Events/Impl/EventBus.h"

#include <algorithm>

#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"

namespace Core::Services::Events::Impl {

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
    if (it != handlers.end()) {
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
