/*
 * Declares the start-up service that the container drives through its initialise, start and
 * dispose interfaces, with the work done in Start.
 */
#pragma once
#include <memory>

#include "Core/Services/Scenes/ISceneSwitcherAdapter.h"
#include "Features/Initialization/APreloadingService.h"
#include "engine/Injection/IDisposable.h"
#include "engine/Injection/IInitializable.h"
#include "engine/Injection/IStartable.h"
#include "engine/Injection/TypeList.h"

namespace Features::Initialization::Impl {

/// The application's entry: in the bootstrap scene it starts the outside modules and then
/// opens the game scene.
class ApplicationPreloadingService final : public IApplicationPreloadingService,
                                           public Engine::IInitializable,
                                           public Engine::IStartable,
                                           public Engine::IDisposable {
public:
    using Interfaces = Engine::TypeList<IApplicationPreloadingService>;

    ApplicationPreloadingService(std::shared_ptr<IExternalModulesPreloadingService> externalModulesPreloadingService,
                                 std::shared_ptr<Core::Services::Scenes::ISceneSwitcherAdapter> sceneLoader);

    // Nothing is prepared here; the token is taken and the scene tested in Start.
    void Initialize() override {}
    void Start() override;
    /// Releases the cancellation source without cancelling it.
    void Dispose() override {}

private:
    // A member coroutine that reads _sceneLoader and _token after its first wait, so the service
    // has to stay alive until the load has begun.
    Engine::Task<void> PreloadAndOpenGameScene();

    // Kept as a member so that the source lives as long as the service whose token comes from it.
    Engine::CancellationTokenSource _cancellationTokenSource;
    std::shared_ptr<IExternalModulesPreloadingService> _externalModulesPreloadingService;
    std::shared_ptr<Core::Services::Scenes::ISceneSwitcherAdapter> _sceneLoader;
    // Default-constructed until Start fills it from the source.
    Engine::CancellationToken _token;
};

} // namespace Features::Initialization::Impl
