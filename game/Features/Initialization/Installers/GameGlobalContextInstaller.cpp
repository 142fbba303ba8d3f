#include "Features/Initialization/Installers/GameGlobalContextInstaller.h"

#include "Features/GameCore/Impl/GameSceneManagementService.h"
#include "Features/Initialization/Impl/GameSceneStartService.h"
#include "engine/Injection/ContainerBuilder.h"
#include "engine/Scenes/SceneManager.h"

namespace Features::Initialization::Installers {

void GameGlobalContextInstaller::Awake() {
    LifetimeScope::Awake();
    Engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void GameGlobalContextInstaller::Configure(Engine::ContainerBuilder&) {
    // View management, wallet, formulas, time scale, settings, items, locations and cards
    // register here, in that order, as they are built.
}

void GameSceneContextInstaller::Configure(Engine::ContainerBuilder& builder) {
    builder.RegisterEntryPoint<Impl::GameSceneStartService>().As<IGameStartService>();
    builder.RegisterComponentInHierarchy<GameCore::Impl::GameSceneManagementService>().As<GameCore::IGameSceneManagementService>();
}

} // namespace Features::Initialization::Installers
