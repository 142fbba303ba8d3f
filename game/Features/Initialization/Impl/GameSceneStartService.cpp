/*
 * Tells the rest of the game, through the shared event bus, that start-up has finished.
 */
#include "Features/Initialization/Impl/GameSceneStartService.h"

#include "Features/Events/GlobalEvents.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"

namespace Features::Initialization::Impl {

GameSceneStartService::GameSceneStartService(std::shared_ptr<Core::Services::Events::IEventBus> eventBus)
    : _eventBus(std::move(eventBus)) {
    // A missing bus is refused at construction, because PostStart uses the pointer without a
    // check.
    if (!_eventBus) {
        throw Engine::ArgumentNullError("eventBus");
    }
}

void GameSceneStartService::PostStart() {
    Engine::Log::Info("Game initialization done");
    _eventBus->Publish(Events::GlobalEvents::GameInitializationDoneEvent{});
}

} // namespace Features::Initialization::Impl
