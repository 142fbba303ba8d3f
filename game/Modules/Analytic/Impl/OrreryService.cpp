/*
 * Starts the publishing SDK, tracks when it is ready and hands level results to it. Initialize
 * passes a callback that ends in OnOrreryReady, which raises the flag and publishes the event. The
 * Notify methods do not look at the flag; AnalyticService tests IsReady first.
 */
#include "Modules/Analytic/Impl/OrreryService.h"

#include "Modules/Analytic/Data/AnalyticEvents.h"
#include "engine/Platform/Errors.h"
#include "engine/Tasks/MainThreadQueue.h"

namespace Modules::Analytic::Impl {

OrreryService::OrreryService(std::shared_ptr<Core::Services::Events::IEventBus> eventBus) : _eventBus(std::move(eventBus)) {
    if (!_eventBus) {
        throw Engine::ArgumentNullError("eventBus");
    }
}

void OrreryService::Initialize() {
    _isReady = false;
    // Weak, so that the callback does not keep the service alive; a report after its destruction
    // does nothing. The object must be owned by a shared_ptr, or lock() fails and it is never
    // marked ready.
    std::weak_ptr<OrreryService> self = weak_from_this();
    Engine::PublishingSdk::Start([self] {
        auto onReady = [self] {
            if (auto service = self.lock()) {
                service->OnOrreryReady();
            }
        };
        if (Engine::MainThreadQueue::IsMainThread()) {
            onReady();
        } else {
            Engine::MainThreadQueue::Post(onReady);
        }
    });
}

void OrreryService::OnOrreryReady() {
    // Set before publishing, so a subscriber that asks IsReady while handling the event gets true.
    _isReady = true;
    _eventBus->Publish(Data::AnalyticEvents::OrreryInitializedEvent{});
}

void OrreryService::NotifyLevelStarted(LevelType levelType, int currentLevel) { Engine::PublishingSdk::LevelStarted(currentLevel, levelType); }
void OrreryService::NotifyLevelCompleted(LevelType levelType, int currentLevel) {
    Engine::PublishingSdk::LevelCompleted(currentLevel, levelType);
}
void OrreryService::NotifyLevelFailed(LevelType levelType, int currentLevel) { Engine::PublishingSdk::LevelFailed(currentLevel, levelType); }

} // namespace Modules::Analytic::Impl
