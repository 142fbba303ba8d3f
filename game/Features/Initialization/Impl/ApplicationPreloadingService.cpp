/*
 * Keeps the screen awake and, when the bootstrap scene is active, runs the module start-up and
 * then loads the game scene. Start launches this as a detached task, and one token is passed to
 * both steps.
 */
#include "Features/Initialization/Impl/ApplicationPreloadingService.h"

#include "Core/Data/Constants.h"
#include "engine/Platform/Errors.h"
#include "engine/Rendering/Screen.h"
#include "engine/Scenes/SceneManager.h"

namespace Features::Initialization::Impl {

namespace Scenes = Core::Data::Constants::Scenes;

ApplicationPreloadingService::ApplicationPreloadingService(
    std::shared_ptr<IExternalModulesPreloadingService> externalModulesPreloadingService,
    std::shared_ptr<Core::Services::Scenes::ISceneSwitcherAdapter> sceneLoader)
    : _externalModulesPreloadingService(std::move(externalModulesPreloadingService)), _sceneLoader(std::move(sceneLoader)) {
    // The members are tested, not the parameters, which are empty after the move.
    if (!_externalModulesPreloadingService) {
        throw Engine::ArgumentNullError("externalModulesPreloadingService");
    }
    if (!_sceneLoader) {
        throw Engine::ArgumentNullError("sceneLoader");
    }
}

void ApplicationPreloadingService::Start() {
    // Set before the scene test, so it also applies when the game is started from another scene.
    Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
    _token = _cancellationTokenSource.Token();
    if (Engine::SceneManager::GetActiveScene().path() != Scenes::BootstrapPath) {
        return; // started elsewhere (straight into the game scene): no SDKs, no scene load
    }
    PreloadAndOpenGameScene().Forget();
}

Engine::Task<void> ApplicationPreloadingService::PreloadAndOpenGameScene() {
    // The scene load waits for this task. ExternalModulesPreloadingService logs standard
    // exceptions from its modules and still completes, so such a failure does not keep the game
    // scene closed.
    co_await _externalModulesPreloadingService->InitializeAsync(_token);
    // Named, not a temporary of the co_await expression (see Routine.h).
    Engine::Task<void> load = _sceneLoader->LoadSceneAsync(std::string(Scenes::GameScene), Engine::LoadSceneMode::Single, _token);
    co_await load;
}

} // namespace Features::Initialization::Impl
