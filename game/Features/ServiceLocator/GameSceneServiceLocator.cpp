/*
 * Keeps the game scene's four injected services in a table keyed by interface type and hands them
 * out as shared pointers. Construct fills the table through Add; the getters go through Resolve,
 * which calls ResolveErased and casts the result back. A lookup before Construct or after
 * OnDestroy finds an empty table and gives nullptr.
 */
#include "Features/ServiceLocator/GameSceneServiceLocator.h"

namespace Features::ServiceLocator {

using Core::Services::Events::IEventBus;
using Core::Services::TimeManagement::ITimeScaleManagementService;
using Core::Services::Touch::ITouchListenerService;

void GameSceneServiceLocator::Construct(std::shared_ptr<Progression::IProgressionService> progressionService,
                                        std::shared_ptr<IEventBus> eventBus,
                                        std::shared_ptr<ITouchListenerService> touchListenerService,
                                        std::shared_ptr<ITimeScaleManagementService> timeScaleManagementService) {
    // Add takes its key from the pointer's static type, so the event bus is stored under IEventBus
    // and not under its concrete class.
    Add(std::move(progressionService));
    Add(std::move(eventBus));
    Add(std::move(touchListenerService));
    Add(std::move(timeScaleManagementService));
}

std::shared_ptr<Progression::IProgressionService> GameSceneServiceLocator::Progression() const {
    return Resolve<Progression::IProgressionService>();
}

std::shared_ptr<IEventBus> GameSceneServiceLocator::EventBus() const { return Resolve<IEventBus>(); }

std::shared_ptr<ITouchListenerService> GameSceneServiceLocator::TouchListener() const {
    return Resolve<ITouchListenerService>();
}

std::shared_ptr<ITimeScaleManagementService> GameSceneServiceLocator::TimeScaleManagement() const {
    return Resolve<ITimeScaleManagementService>();
}

void GameSceneServiceLocator::OnDestroy() {
    Singleton::OnDestroy();
    _services.clear();
}

std::shared_ptr<void> GameSceneServiceLocator::ResolveErased(std::type_index type) const {
    const auto found = _services.find(type);
    if (found == _services.end()) {
        return nullptr;
    }
    const Entry& entry = found->second;
    // A reference that was set but now tests false means the component is gone. A service that is
    // no engine object never set it and passes.
    const bool gone = entry.engineObject.IsSet() && !entry.engineObject;
    return gone ? nullptr : entry.instance;
}

} // namespace Features::ServiceLocator
