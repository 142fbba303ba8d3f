#pragma once
#include <memory>

#include "Core/Services/Events/IEventBus.h"
#include "Features/Initialization/APreloadingService.h"
#include "engine/Injection/IPostStartable.h"
#include "engine/Injection/TypeList.h"

namespace Features::Initialization::Impl {

/// Announces the end of the start-up once every object of the game scene has started.
class GameSceneStartService final : public IGameStartService, public Engine::IPostStartable {
public:
    using Interfaces = Engine::TypeList<IGameStartService>;
    explicit GameSceneStartService(std::shared_ptr<Core::Services::Events::IEventBus> eventBus);
    void PostStart() override;

private:
    std::shared_ptr<Core::Services::Events::IEventBus> _eventBus;
};

} // namespace Features::Initialization::Impl
