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

void GameGlobalContextInstaller::Configure(Engine::ContainerBuilder& builder) {
    // View management, wallet, formulas and time scale register before the settings, and
    // items, locations and cards after them, as they are built.
    builder.RegisterInstance(_gameSettings);
}

void GameSceneContextInstaller::Configure(Engine::ContainerBuilder& builder) {
    builder.RegisterEntryPoint<Impl::GameSceneStartService>().As<IGameStartService>();
    builder.RegisterComponentInHierarchy<GameCore::Impl::GameSceneManagementService>().As<GameCore::IGameSceneManagementService>();
}

} // namespace Features::Initialization::Installers
