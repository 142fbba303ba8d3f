#pragma once
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Core/Services/Events/IEventBus.h"

namespace Core::Services::Events::Impl {

/// One instance serves the whole run. Main thread only; publishing is re-entrant.
class EventBus final : public IEventBus {
public:
    EventBus() = default;
    ~EventBus() override;

    /// Removes every handler of T, whatever tokens hold them.
    template <typename T>
    void ClearSubscriptions() {
        ClearSubscriptions(typeid(T));
    }
    void ClearAllSubscriptions();

protected:
    void SubscribeErased(std::type_index type, ErasedHandler handler) override;
    void UnsubscribeErased(std::type_index type, const Engine::HandlerIdentity& identity) override;
    void PublishErased(std::type_index type, void* eventData, const std::string& typeName) override;

private:
    void ClearSubscriptions(std::type_index type);

    std::unordered_map<std::type_index, std::vector<ErasedHandler>> _eventHandlers;
};

} // namespace Core::Services::Events::Impl
