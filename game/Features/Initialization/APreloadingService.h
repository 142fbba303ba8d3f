#pragma once
#include "engine/Tasks/Task.h"

namespace Features::Initialization {

/// A step of the start-up that prepares something before the game scene opens.
class APreloadingService {
public:
    virtual ~APreloadingService() = default;
    virtual Engine::Task<void> InitializeAsync(Engine::CancellationToken token) = 0;
};

/// Starts analytics and the publishing SDK, then remote configuration and adverts.
class IExternalModulesPreloadingService : public APreloadingService {};

class IApplicationPreloadingService {
public:
    virtual ~IApplicationPreloadingService() = default;
};

class IGameStartService {
public:
    virtual ~IGameStartService() = default;
};

} // namespace Features::Initialization
